/*
 * Tests the managers that decide for groups: which boosters are on, whom a unit attacks or heals,
 * when a fight ends, where soldiers and towers stand, and how the level counts its army. Targets
 * and fights use full dummies registered with the world, while formations are given recruits that
 * merely record the position they were sent to. Formation managers are built locally and called
 * directly, so their slots can be read without running frames. Fight endings do need frames,
 * because matches are checked as the world steps.
 */
#include "engine/Hosts.hpp"
#include "engine/WorldTest.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/PointComponent.hpp"
#include "engine/manager/DefaultLevelManager.hpp"
#include "engine/manager/DefaultPositionManager.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IFactionManager.hpp"
#include "engine/manager/IFightManager.hpp"
#include "engine/manager/TowerPositionManager.hpp"

namespace Tolvane::Engine {
namespace {

using testing::ElementsAre;

/// Remembers where it was last sent.
class Recruit final : public Entity {
public:
    using Entity::Entity;
    void MoveToDefensePosition(rt::Vec3 position) override { slot = position.XY(); }

    rt::Vec2 slot;
};

class WorldManagersTest : public WorldTest {
protected:
    Entity& AddEnemy(ReceiverType receiver, float x = 1) {
        Entity& dummy = AddDummy(kEnemy, {x, 0});
        // AddDummy enlists everyone as a soldier, so the receiver kind is overwritten afterwards.
        dummy.Get<FactionComponent>().Receiver = receiver;
        return dummy;
    }

    // Two allied dealers are matched with the target, which is enough for target selection to rank
    // it behind free ones.
    void Crowd(const Entity& target) {
        for (int count = 0; count < 2; ++count)
            world->FightManager->AddNewMatch(target.Get<DamageReceiver>(), AddDummy(kAlly).Get<DamageDealer>());
    }

    Recruit& Enlist(IPositionManager& formation, EntityType type) {
        // The node tree owns the recruit and the vector only points to it. Its place in the vector
        // is its order of enlistment, which the tests use as an index whatever slot the formation
        // gives it.
        Recruit& recruit = *recruits.emplace_back(&view->AddChild("Recruit").Add<Recruit>(type));
        formation.AddNewSoldier(recruit);
        return recruit;
    }

    std::vector<rt::Vec2> Slots() const {
        std::vector<rt::Vec2> slots;
        slots.reserve(recruits.size());
        for (const Recruit* recruit : recruits) slots.push_back(recruit->slot);
        return slots;
    }

    std::vector<Recruit*> recruits;
};

TEST_F(WorldManagersTest, ABoosterKeepsItsAmountWhileOffAndOneNeverEnabledStaysAbsent) {
    IControlManager& control = *world->ControlManager;
    control.EnableBooster(EntityType::kSword, IDBooster::kDamage, 30);
    control.DisableBooster(EntityType::kSword, IDBooster::kDefense);
    EXPECT_TRUE(control.IsBoosterEnable(EntityType::kSword, IDBooster::kDamage));
    EXPECT_FALSE(control.IsBoosterEnable(EntityType::kArcher, IDBooster::kDamage));
    // Disabling a booster that was never enabled must not make up an amount, while one that was
    // enabled keeps its 30 for later.
    EXPECT_EQ(control.GetBoosterAmount(EntityType::kSword, IDBooster::kDefense), 0);

    control.DisableBooster(EntityType::kSword, IDBooster::kDamage);
    EXPECT_FALSE(control.IsBoosterEnable(EntityType::kSword, IDBooster::kDamage));
    EXPECT_EQ(control.GetBoosterAmount(EntityType::kSword, IDBooster::kDamage), 30);
}

TEST_F(WorldManagersTest, TargetsAreChosenFreeBeforeCrowdedSoldiersBeforeMinersAndTheStatueLast) {
    Entity& statue = AddEnemy(ReceiverType::kStatue);
    Entity& crowdedMiner = AddEnemy(ReceiverType::kOther);
    Entity& crowdedSoldier = AddEnemy(ReceiverType::kSoldier);
    Entity& miner = AddEnemy(ReceiverType::kOther);
    Entity& soldier = AddEnemy(ReceiverType::kSoldier, 4.9f);
    Crowd(crowdedMiner);
    Crowd(crowdedSoldier);
    // The next three must never be chosen: one is no receiver, one stands exactly at the range of
    // 5, which is already outside, and one is behind the base. That leaves five of the eight
    // enemies.
    AddEnemy(ReceiverType::kNotReceiver);
    AddEnemy(ReceiverType::kSoldier, 5);
    AddEnemy(ReceiverType::kSoldier).Get<FactionComponent>().IsBehindTheBase = true;
    EXPECT_EQ(world->EnemyManager->GetEnemiesInRange({}, 5).size(), 5U);

    for (Entity* expected : {&soldier, &miner, &crowdedSoldier, &crowdedMiner, &statue}) {
        // The free soldier wins first although it stands at 4.9 and the others at 1, so rank
        // outweighs distance. Killing each winner exposes the next rank, and no frame has to run
        // in between.
        EXPECT_EQ(world->EnemyManager->GetNearestEnemyInRange({}, 5), expected);
        expected->KillMe();
    }
    EXPECT_EQ(world->EnemyManager->GetNearestEnemyInRange({}, 5), nullptr);
}

TEST_F(WorldManagersTest, DistanceDoesNotDecideBetweenEqualTargets) {
    const Entity& near = AddEnemy(ReceiverType::kSoldier, 1);
    AddEnemy(ReceiverType::kSoldier, 4);
    int nearChosen = 0;
    for (int query = 0; query < 200; ++query) nearChosen += world->EnemyManager->GetNearestEnemyInRange({}, 5) == &near;
    // Equal targets are picked at random, about half the time each. The margin of 30 is some four
    // standard deviations for 200 draws, so a chance failure is very unlikely.
    EXPECT_NEAR(nearChosen, 100, 30);
}

TEST_F(WorldManagersTest, AHealerIsSentToTheNearestWoundedUnit) {
    AddEnemy(ReceiverType::kSoldier, 1);
    AddEnemy(ReceiverType::kStatue, 1).Get<Health>().TakeDamage(5);
    AddEnemy(ReceiverType::kSoldier, 3).Get<Health>().TakeDamage(50);
    Entity& miner = AddEnemy(ReceiverType::kOther, 2);
    miner.Get<Health>().TakeDamage(5);
    // Distance decides here, not the size of the wound: the miner at 2 lacks 5 health and the
    // soldier at 3 lacks 50. The unhurt soldier and the damaged statue are nearer but do not
    // count.
    EXPECT_EQ(world->EnemyManager->GetNearestInRange({}, 5), &miner);
}

TEST_F(WorldManagersTest, AFightEndsOnceWhenItsTargetDiesHidesOrDriftsAway) {
    const std::function<void(Entity&)> endings[] = {
        [](Entity& target) { target.KillMe(); },
        [](Entity& target) { target.Get<FactionComponent>().IsBehindTheBase = true; },
        [](Entity& target) { target.GetNode().position.x = 1.9f; },
    };
    for (const auto& ending : endings) {
        Entity& target = AddEnemy(ReceiverType::kSoldier, 1.7f);
        auto& receiver = target.Get<DamageReceiver>();
        auto& dealer = AddDummy(kAlly).Get<DamageDealer>();
        // The target starts at 1.7 and drifts to 1.9. Their squares, 2.89 and 3.61, lie on either
        // side of this 3, whereas the plain distances would both stay below it.
        dealer.DistanceFromDealer = 3;
        int stops = 0;
        // The callback itself removes the match, as a real dealer would have to; the three frames
        // afterwards show that the ending is not reported again.
        dealer.SetOnStopFight([&] {
            ++stops;
            world->FightManager->RemoveMatch(receiver, dealer);
        });
        world->FightManager->AddNewMatch(receiver, dealer);
        // Adding the same pair twice must leave a single dealer on the target.
        world->FightManager->AddNewMatch(receiver, dealer);
        RunFrames();
        EXPECT_EQ(world->FightManager->GetNumOfDealer(receiver), 1);
        EXPECT_EQ(stops, 0);

        ending(target);
        RunFrames(3);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(WorldManagersTest, AFormationStandsInRowsOfFourAndClosesUp) {
    using rt::Vec2;
    DefaultPositionManager formation(kAlly, {10, 0});
    Recruit& miner = Enlist(formation, EntityType::kMiner);
    for (int count = 0; count < 5; ++count) Enlist(formation, EntityType::kSword);
    Enlist(formation, EntityType::kArcher);
    // Each type opens a new row one step further back, four lanes wide from 1.5 down to -1.5. The
    // fifth sword therefore starts a row at 8, and the archer gets its own at 7 although that row
    // has room.
    EXPECT_THAT(Slots(), ElementsAre(Vec2{10, 1.5f}, Vec2{9, 1.5f}, Vec2{9, 0.5f}, Vec2{9, -0.5f}, Vec2{9, -1.5f},
                                     Vec2{8, 1.5f}, Vec2{7, 1.5f}));
    EXPECT_FALSE(miner.IsAtFront);
    // Being at the front is not a matter of x alone: the miner stands further ahead, yet the mark
    // goes to the first row of swords.
    EXPECT_TRUE(recruits[4]->IsAtFront);
    EXPECT_FALSE(recruits[5]->IsAtFront);

    // The flag is set before the removal because the removal lays out the formation again. The
    // swords move up to 10 and 9, so the archer's row would be 8; being special puts it 10 further
    // back, at -2.
    recruits[6]->IsSpecial = true;
    formation.RemoveSoldier(miner);
    EXPECT_EQ(recruits[1]->slot.x, 10);
    EXPECT_EQ(recruits[6]->slot.x, -2);
    EXPECT_THROW(Enlist(formation, EntityType::kStatue), std::invalid_argument);
}

TEST_F(WorldManagersTest, AGiantTakesItsPlaceBeforeABoss) {
    DefaultPositionManager formation(kAlly, {});
    Enlist(formation, EntityType::kBoss);
    Enlist(formation, EntityType::kGiant);
    // Both share a row, but the giant takes the first lane although the boss enlisted earlier, so
    // the boss has been moved over.
    EXPECT_THAT(Slots(), ElementsAre(rt::Vec2{0, 0.5f}, rt::Vec2{0, 1.5f}));
}

TEST_F(WorldManagersTest, TheSecondPlayerOfADuelFormsUpMirrored) {
    struct SecondPlayer final : rt::Object, IDuelView {
        PlayerID GetPlayerId() override { return PlayerID::kPlayer2; }
    };
    // The miner fills the first row, so the sword's x gives the direction in which rows grow from
    // the origin: 1 or -1.
    const auto secondRowX = [this](FactionType side) {
        DefaultPositionManager formation(side, {});
        Enlist(formation, EntityType::kMiner);
        return Enlist(formation, EntityType::kSword).slot.x;
    };
    EXPECT_EQ(secondRowX(kEnemy), 1);

    SecondPlayer duel;
    GetHosts().duelView = &duel;
    EXPECT_EQ(secondRowX(kEnemy), -1);
    EXPECT_EQ(secondRowX(kAlly), 1);
}

TEST_F(WorldManagersTest, TowersAreCentredRowByRow) {
    using rt::Vec2;
    TowerPositionManager towers({2, 0});
    for (int count = 0; count < 3; ++count) Enlist(towers, EntityType::kArcherTower);
    EXPECT_THAT(Slots(), ElementsAre(Vec2{2, 1}, Vec2{2, 0}, Vec2{2, -1}));
    for (int count = 0; count < 3; ++count) Enlist(towers, EntityType::kArcherTower);
    // A row holds five towers, and each arrival recentres it: the first tower moves from 1 to 2.
    // The sixth starts a row of its own, centred at 0 with the same x, so its slot equals the
    // third tower's.
    EXPECT_THAT(Slots(), ElementsAre(Vec2{2, 2}, Vec2{2, 1}, Vec2{2, 0}, Vec2{2, -1}, Vec2{2, -2}, Vec2{2, 0}));
}

// The points, the count and the closed line come from one walk over the army; the line is closed by a living ally
// alone, and with no ally left the last answer stands.
TEST_F(WorldManagersTest, OnlyALivingAllyClosesTheLineAndWithNoAllyTheLastAnswerStands) {
    world->CenterPoint = view->AddChild("Centre");
    DefaultLevelManager flow(*world, {}, 1);
    const auto inLine = [this](FactionType side) -> Entity& {
        Entity& unit = AddDummy(side, {}, [](rt::Node& node) { node.Add<PointComponent>(); });
        unit.IsRome = unit.IsAttacking = unit.IsInFormation = true;
        return unit;
    };
    const auto walk = [&flow] {
        flow.UpdateProcess();
        return flow.GetFormation();
    };

    inLine(kEnemy);
    Entity& ally = AddDummy(kAlly, {}, [](rt::Node& node) { node.Add<PointComponent>(); });
    EXPECT_FALSE(walk());
    EXPECT_EQ(flow.GetPopulationCount().AllyCount, 1);
    EXPECT_EQ(flow.GetPopulationCount().EnemyCount, 1);
    // The ally counts with its health of 100 plus its damage of 10.
    EXPECT_EQ(flow.GetMatchPoint().AllyPoints, 100 + 10);

    Entity& roman = inLine(kAlly);
    EXPECT_TRUE(walk());
    roman.IsAttacking = false;
    EXPECT_FALSE(walk());
    roman.IsAttacking = true;
    // The flag is set directly instead of calling KillMe, so that the same unit can be brought
    // back below.
    roman.IsAlive = false;
    EXPECT_FALSE(walk());

    roman.IsAlive = true;
    // The line has to be closed again first: a kept answer of true can then be told from a plain
    // default of false once both allies are gone.
    EXPECT_TRUE(walk());
    roman.IsAlive = ally.IsAlive = false;
    EXPECT_TRUE(walk());
    EXPECT_EQ(flow.GetPopulationCount().AllyCount, 0);
}

}  // namespace
}  // namespace Tolvane::Engine
