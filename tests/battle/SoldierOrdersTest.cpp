/*
 * Drives single units and small groups through the Defense, Retreat and Attack orders of a running
 * level and checks where they stand, which way they face and which animation plays. A test adds
 * units, gives an order on the level, then lets time pass with RunUntil, RunSeconds or RunFrames,
 * because an order shows its effect only as frames go by. The two predicates of the fixture define
 * what it means to have arrived at a slot or in the rear. The last test leaves units aside and
 * ticks a bare behavior tree by hand.
 */
#include "battle/RoleTest.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "engine/behavior/CommonBehavior.hpp"
#include "engine/behavior/HasBehavior.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/components/Towering.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/ArcherTower.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/utils/Geometry.hpp"
#include "runtime/behavior/BehaviorTree.hpp"

namespace Tolvane::Engine {
namespace {

class SoldierOrdersTest : public RoleTest {
protected:
    // Both halves are needed: a unit walking across its slot is not yet standing, and one that
    // stopped elsewhere is still off it. Only X and Y of the defence position are compared.
    static bool IsAtSlot(const Soldier& soldier) {
        return soldier.IsStanding() && !soldier.Get<Move>().IsOffSlot(soldier.DefensePosition.XY());
    }
    static bool RestsInRear(const Entity& unit) {
        return unit.Get<Move>().IsStanding() && unit.Get<Whereabouts>().touchesRearArea;
    }
};

TEST_F(SoldierOrdersTest, EveryKindFormsUpRetreatsAndAttacksTheStatue) {
    // The kinds take turns on one and the same level, so whatever a kind leaves behind is met by
    // the next one.
    for (const EntityType type : {kSword, kArcher, kSpear, kWizard, kGiant, kMinion, kBoss, kSpearLegend}) {
        SCOPED_TRACE(rt::EnumName(type));
        level->Defense();
        const auto soldier = Add<Soldier>(type);
        EXPECT_TRUE(RunUntil([&] { return IsAtSlot(*soldier); }));
        EXPECT_TRUE(soldier->Get<Move>().IsFaceToForward());
        EXPECT_FALSE(soldier->isBehindBase());

        level->Retreat();
        EXPECT_TRUE(RunUntil([&] { return RestsInRear(*soldier); }));
        EXPECT_TRUE(soldier->isBehindBase());

        level->Attack();
        // Other minions die before the statue is watched, so that their blows are not taken for
        // the soldier's. When the kind under test is itself kMinion, the soldier is in this list
        // too and has to be spared.
        for (Entity* minion : Units(kMinion)) {
            if (minion != soldier.Get()) minion->KillMe();
        }
        EXPECT_TRUE(RunUntil([&] { return DamageOf(*level->EnemyStatue) > 0; }, 60));
        // The statue has to be hit from its near side; a soldier who ran past it before striking
        // fails here.
        EXPECT_LT(soldier->GetPosition().x, level->EnemyStatue->GetPosition().x);

        // Clears the field for the next kind: the soldier and any minions die, and three seconds
        // pass before the statue gets health again.
        soldier->KillMe();
        for (Entity* minion : Units(kMinion)) minion->KillMe();
        RunSeconds(3);
        level->GiveStatueHealth(kEnemy, 100);
    }
    // Asked once after the loop, so one such log line from any of the eight kinds fails the test.
    EXPECT_FALSE(WasLogged("Don't have action"));
}

// A minion is slow to change its loop; one that reaches its rear area stops it as it stops, and keeps still.
TEST_F(SoldierOrdersTest, AMinionThatStopsInItsTracksDoesNotSetOffRunningOnTheSpot) {
    const auto minion = Add<Soldier>(kMinion);
    // Without its behavior the minion gets no animation changes from there, and the calls below
    // alone decide what plays.
    level->entityManager->RemoveComponent(minion->Get<HasBehavior>());
    minion->AnimationMove();
    RunSeconds(0.3f);
    ASSERT_EQ(AnimationOf(*minion), ActionAnimation::kRun);

    minion->AnimationIdle();
    RunSeconds(0.3f);
    // Start and stop follow each other with no frame between them. The run requested first must
    // not come through after the stop, so 0.3 seconds later the animation has to be kNone and not
    // kRun.
    minion->AnimationMove();
    minion->StopAnimation();
    RunSeconds(0.3f);
    EXPECT_EQ(AnimationOf(*minion), ActionAnimation::kNone);
}

TEST_F(SoldierOrdersTest, ASpecialUnitHoldsItsPostWhateverTheOrder) {
    const rt::Ref<Soldier> guard = level->CreateNewEntity(kSword, kAlly, "", {}, true)->Get<Soldier>();
    // Attack is given before the guard has reached its slot and Retreat once it is there. An
    // ordinary soldier would leave in both cases, while the guard must arrive first and still be
    // there three seconds later.
    level->Attack();
    ASSERT_TRUE(RunUntil([&] { return IsAtSlot(*guard); }));
    level->Retreat();
    RunSeconds(3);
    EXPECT_TRUE(IsAtSlot(*guard));
}

TEST_F(SoldierOrdersTest, DefendersFollowTheirSlotsAndStandStillWhenThoseStay) {
    const auto sword = Add<Soldier>(kSword);
    ASSERT_TRUE(RunUntil([&] { return IsAtSlot(*sword); }));
    const rt::Vec3 first = sword->GetPosition();

    // An archer joining must leave the swordsman's slot where it is, so through 30 steps he may
    // neither walk nor turn. Checking at each step catches a twitch that a look at the end would
    // miss.
    Add(kArcher);
    for (int step = 0; step < 30; ++step) {
        RunFrames();
        EXPECT_EQ(AnimationOf(*sword), ActionAnimation::kIdle);
        EXPECT_TRUE(sword->Get<Move>().IsFaceToForward());
    }

    // A spearman does move the slot, by 1 towards the rear: if the swordsman stood at x = 10, he
    // must be within 0.2 of x = 9, and get there in one second.
    Add(kSpear);
    EXPECT_TRUE(RunUntil([&] { return IsAtSlot(*sword); }, 1));
    EXPECT_NEAR(sword->GetPosition().x, first.x - 1, 0.2f);
    // Standing undisturbed, he passes from kIdle to kRelax within 20 seconds.
    EXPECT_TRUE(RunUntil([&] { return AnimationOf(*sword) == ActionAnimation::kRelax; }, 20));
}

TEST_F(SoldierOrdersTest, AnOrderTakenBackInTheRearAreaSendsNobodyOffTheField) {
    level->Retreat();
    std::vector<rt::Ref<Entity>> units{Add(kSword), Add(kMiner)};
    ASSERT_TRUE(RunUntil([&] { return RestsInRear(*units[0]) && RestsInRear(*units[1]); }));
    // Pushes both units 1 further back than the place where they came to rest, so the orders below
    // find them deep in the rear area.
    for (const rt::Ref<Entity>& unit : units) unit->GetNode().position.x -= 1;

    level->Defense();
    // Five frames are enough for the units to take up the defence order but not to walk far, so
    // the second retreat catches them still at the back.
    RunFrames(5);
    level->Retreat();
    RunSeconds(5);
    for (const rt::Ref<Entity>& unit : units) EXPECT_TRUE(RestsInRear(*unit)) << unit->GetNode().name;
}

TEST_F(SoldierOrdersTest, AttackersWithNothingToHitStayInFrontOfTheEnemyBase) {
    level->EnemyStatue->KillMe();
    level->Attack();
    const auto sword = Add(kSword, kAlly, rt::Vec3(55, 2));
    // The peak is recorded at every step, because a soldier who ran beyond the base and came back
    // would look right at the end.
    float farthest = 0;
    for (int step = 0; step < 30 * 60; ++step) {
        RunFrames();
        farthest = std::max(farthest, sword->GetPosition().x);
    }
    const float base = level->enemyBasePoint->position.x;
    EXPECT_LT(farthest, base);
    // The lower bound keeps the test from passing for a soldier who simply walked home: after 1800
    // steps he must still be within 5 of the base.
    EXPECT_GT(sword->GetPosition().x, base - 5);
}

// The formation is laid out anew whenever a unit of the side comes or goes, as they do by the dozen late in a match; a
// new slot must not undo an attacker's turn at the enemy's base and send him straight back into it, round and round.
TEST_F(SoldierOrdersTest, AnAttackerTurnedRoundAtTheEnemyBaseKeepsToItWhileTheFormationChanges) {
    level->EnemyStatue->KillMe();
    level->Attack();
    const auto sword = Add(kSword, kAlly, rt::Vec3(57, 2));
    const auto& move = sword->Get<Move>();
    // Counting starts only after he has turned back at the base; turning before that is part of
    // the normal approach.
    ASSERT_TRUE(RunUntil([&] { return !move.IsFaceToForward(); }));
    int turns = 0;
    for (int step = 0; step < 180; ++step) {
        // Lays the formation out at steps 0, 3, 6 and so on, 60 times in 180 steps. If each layout
        // turned him forward again, the count would climb far above one.
        if (step % 3 == 0) level->SetPosition();
        const bool facedForward = move.IsFaceToForward();
        RunFrames();
        if (move.IsFaceToForward() != facedForward) ++turns;
    }
    // One turn is allowed, since he may face forward again once within this time.
    EXPECT_LE(turns, 1);
}

TEST_F(SoldierOrdersTest, ASoldierIsDrawnWalkingRoundAStatueInHisLane) {
    const Entity& statue = *level->AllyStatue;
    // He starts 5 in front of the statue at the same Y, so the straight way to the rear leads
    // right through it.
    const auto sword = Add(kSword, kAlly, statue.GetPosition() + rt::Vec3(5, 0));
    // Measures where the body is drawn, converted back from isometric to level coordinates, since
    // the drawn place can differ from the entity's own position.
    const auto drawnPlace = [](const Entity& entity) {
        return RotationPosition::IsometricToCartesian(entity.Get<HasBody>().Body->GetWorldPosition()).XY();
    };
    level->Retreat();
    for (int step = 0; step < 8 * 60; ++step) {
        const rt::Vec2 before = drawnPlace(*sword);
        RunFrames();
        ASSERT_GT((drawnPlace(*sword) - drawnPlace(statue)).Length(), 1.2f);
        // Limits the drawn step per frame: 0.15 is 9 units a second at 60 frames, so a detour made
        // by a sudden sideways jump fails even if it clears the statue.
        ASSERT_LT((drawnPlace(*sword) - before).Length(), 0.15f);
    }
    EXPECT_TRUE(RestsInRear(*sword));
}

TEST_F(SoldierOrdersTest, TheEnemyAreaBeginsFourPastTheCentreAndEndsFourBeforeIt) {
    const auto ally = AddTarget(kAlly, {});
    const auto enemy = AddTarget(kEnemy, {});
    const auto isInEnemyArea = [](const Entity& unit, float fromCenter) {
        unit.GetNode().position.x = LevelGeometry::kCenter.x + fromCenter;
        return unit.Get<Whereabouts>().IsInEnemyArea();
    };
    // The order of the rows matters, because the answer depends on where the unit was before. At
    // 3.9 it has not yet entered, at 4 it enters, at -3.9 it still counts as inside, and only at
    // -4 has it left. This gap keeps a unit near the centre from flickering between the two
    // states.
    for (const auto& [offset, inside] : {std::pair{3.9f, false}, {4, true}, {-3.9f, true}, {-4, false}}) {
        EXPECT_EQ(isInEnemyArea(*ally, offset), inside) << offset;
        // The enemy's side is the mirror image: an offset of 4 puts the ally 4 beyond the centre
        // and the enemy 4 before it, and both are inside.
        EXPECT_EQ(isInEnemyArea(*enemy, -offset), inside) << offset;
    }
}

TEST_F(SoldierOrdersTest, TowerBowmenCoverARetreatAndThenStandDown) {
    Add(kSword, kAlly, rt::Vec3(16, 0));
    const auto pursuer = AddTarget(kEnemy, {22, 1});
    level->Retreat();
    // The bowman is not added by the test; he appears as a result of the retreat, hence the wait
    // before taking the first one.
    ASSERT_TRUE(RunUntil([&] { return !Units(kArcherTower).empty(); }));
    const rt::Ref<Entity> bowman = Units(kArcherTower).front();
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*pursuer) > 0; }));
    EXPECT_NEAR(bowman->GetPosition().x, LevelGeometry::kTower.x, 0.2f);

    // The order changes and the pursuer dies, so the bowman has neither a retreat to cover nor a
    // target, and must go back to waiting in the rear.
    level->Defense();
    pursuer->KillMe();
    EXPECT_TRUE(RunUntil([&] { return RestsInRear(*bowman); }));
    EXPECT_TRUE(bowman->Get<ArcherTower>().IsWait);
}

TEST_F(SoldierOrdersTest, AWaitCountsNothingInItsFirstTick) {
    // The second number counts the finishing tick as well: "0" ends in its very first tick, while
    // "1" answers kRunning 61 times and ends in the 62nd.
    for (const auto& [wait, ticks] : {std::pair{"0", 1}, {"1", 62}}) {
        const rt::Node& node = level->GetNode().AddChild("Waiter", [wait](rt::Node& waiter) {
            waiter.Add<Entity>();
            waiter.Add<rt::BehaviorTree>(rt::TreeScript::Parse(std::string("tree Root\n WaitTime ") + wait, "wait"));
            waiter.Add<HasBehavior>();
            waiter.Add<CommonBehavior>();
        });
        // The second round ticks the same tree again and must count the same, so a finished wait
        // has to start afresh and keep no time from the round before.
        for (int round = 0; round < 2; ++round) {
            // Starts at 1 because the tick that ends the loop is not counted in its body.
            int counted = 1;
            while (node.Get<rt::BehaviorTree>().Tick() == rt::TreeStatus::kRunning) ++counted;
            EXPECT_EQ(counted, ticks);
        }
    }
}

}  // namespace
}  // namespace Tolvane::Engine
