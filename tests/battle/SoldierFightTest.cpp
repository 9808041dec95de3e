/*
 * Sets units against each other in a running level and checks whom they fight, when their blows
 * land and how much they do. AddFighter fixes a blow at 100, so damage can be read as blows: 120
 * is an opening strike under an attack order, 100 a plain one. AddTarget gives foes who do not
 * act, which leaves the fighter as the cause of what happens. Tests change orders, positions or
 * states between calls that run frames, then wait for the outcome within a time limit. The
 * player's side attacks towards larger x, the enemy towards smaller.
 */
#include "battle/RoleTest.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/collision/EncounterListener.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/entities/Wizard.hpp"
#include "engine/strategy/provider/EntityProvider.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/render/Drawable.hpp"
#include "runtime/rig/RigPose.hpp"

namespace Tolvane::Engine {
namespace {

using enum ActionAnimation;
using testing::ElementsAre;

class SoldierFightTest : public RoleTest {
protected:
    /// An ally in the field whose every blow does 100.
    rt::Ref<Soldier> AddFighter(EntityType type, rt::Vec3 position = {27, 2}) const {
        // Both values are the same, so that a blow does exactly 100 and the tests can compare
        // whole numbers.
        const auto soldier = Add<Soldier>(type, kAlly, position);
        soldier->Get<Shootable>().Amount = {100, 100};
        return soldier;
    }

    // Turns the running damage total into single blows: totals of 120 and then 220 give 120 and
    // 100. Damage from before the call is left out. The list is shorter than count if time runs
    // out and may be longer if several blows land in one frame, so callers check its size or
    // contents, or what the blows did.
    std::vector<int> AwaitBlows(const Entity& target, std::size_t count) {
        std::vector<int> blows;
        float before = DamageOf(target);
        const auto id = target.Get<Health>().onTakeDame.Add([&] {
            blows.push_back(static_cast<int>(std::lround(DamageOf(target) - std::exchange(before, DamageOf(target)))));
        });
        RunUntil([&] { return blows.size() >= count; });
        // The handler refers to locals of this call, so it must be gone before they are.
        target.Get<Health>().onTakeDame.Remove(id);
        return blows;
    }
};

TEST_F(SoldierFightTest, AMeetingStartsAFightOnlyForASoldierSeekingOneAgainstALivingEnemy) {
    const auto soldier = Add<Soldier>(kSword, kAlly, rt::Vec3(27, 2));
    const auto enemy = Add<Soldier>(kSword, kEnemy, rt::Vec3(28, 2));
    const auto friendly = Add<Soldier>(kSword, kAlly, rt::Vec3(28, 2));
    std::vector<Entity*> met;
    const auto recordMeetings = [&met](Entity& other) { met.push_back(&other); };
    // The recorder takes the place of the dealers' own reaction, so a meeting is noted and no
    // fight changes the states under test.
    soldier->Get<MeleeDamageDealer>().SetOnStartFight(recordMeetings);
    enemy->Get<MeleeDamageDealer>().SetOnStartFight(recordMeetings);
    EncounterListener listener;
    // Hands the meeting straight to the listener, without moving anyone. It holds only if the
    // seeker reported exactly this one foe, once. The order of arguments matters, for only the
    // seeker's state is being asked about.
    const auto meets = [&](Entity& seeker, Entity& other) {
        met.clear();
        listener.OnCollisionEntered(seeker, other, {}, *level->entityManager);
        return met == std::vector<Entity*>{&other};
    };

    // The enemy stays idle throughout, so he never starts a fight himself, though a seeking
    // soldier may start one with him.
    enemy->Get<Soldiering>().State = SoldierState::kIdle;
    for (const auto& [state, fights] : {std::pair{SoldierState::kIdle, false},
                                        {SoldierState::kAttack, false},
                                        {SoldierState::kPrepair, true},
                                        {SoldierState::kFight, true}}) {
        soldier->Get<Soldiering>().State = state;
        EXPECT_EQ(meets(*soldier, *enemy), fights) << rt::EnumName(state);
        EXPECT_FALSE(meets(*soldier, *friendly));
        EXPECT_FALSE(meets(*enemy, *soldier));
    }
    // The loop leaves the soldier in kFight, a state that has just been shown to start fights, so
    // the refusal can only come from the enemy's death.
    enemy->IsAlive = false;
    EXPECT_FALSE(meets(*soldier, *enemy));
}

TEST_F(SoldierFightTest, AnAttackOpensWithAStrikeThatOnlyTheSwordsmanKeeps) {
    SetConfig(ConfigKey::BehaviorConfig, "beaten_thrown", 0);
    level->Attack();
    for (const EntityType type : {kSword, kSpear, kArcher, kWizard, kGiant}) {
        const auto target = AddTarget(kEnemy, {31, 2});
        const auto soldier = AddFighter(type);
        // The opening strike does 100 and a fifth more. The swordsman's second blow is as strong,
        // while the others fall back to 100.
        EXPECT_THAT(AwaitBlows(*target, 2), ElementsAre(120, type == kSword ? 120 : 100)) << rt::EnumName(type);
        soldier->KillMe();
        target->KillMe();
        // The next pair starts on the same spots, so what is left of this fight gets time to end
        // first.
        RunSeconds(2);
    }
}

TEST_F(SoldierFightTest, ACombinationThrowsItsTargetWhoLandsOnHisOwnLane) {
    const auto target = AddTarget(kEnemy, {28, 2});
    AddFighter(kSword);
    ASSERT_TRUE(RunUntil([&] { return target->Get<Move>().IsThrown(); }));
    // Blows do 100 each, so the throw must come with the third at the latest.
    EXPECT_LE(DamageOf(*target), 300);

    RunFrames(15);
    // He is thrown again while still in the air, and from the origin, which is off his lane. He
    // must nevertheless come down at y 2.
    target->Get<Soldier>().ThrowMe({});
    ASSERT_TRUE(RunUntil([&] { return !target->Get<Move>().IsThrown(); }, 2));
    EXPECT_GT(target->GetPosition().x, 31);
    EXPECT_FLOAT_EQ(target->GetPosition().y, 2);
}

// Thrown again and again by the defenders he has followed behind their base, a soldier stays on the field.
TEST_F(SoldierFightTest, ThrowsCarryNobodyFarPastABase) {
    const float base = level->entityManager->RightBasePoint->position.x;
    const auto target = AddTarget(kAlly, {base + 1, 2});
    for (int throws = 0; throws < 4; ++throws) {
        // The throw comes from one step to his left, so each one drives him further right, away
        // from the field.
        target->Get<Soldier>().ThrowMe(target->GetPosition() - rt::Vec3(1, 0));
        ASSERT_TRUE(RunUntil([&] { return !target->Get<Move>().IsThrown(); }, 3));
    }
    // He starts at base + 1 and must end between base + 2 and base + 3. Throws still move him
    // behind the base, but four together carry him less than 2.
    EXPECT_LE(target->GetPosition().x, base + 3);
    EXPECT_GT(target->GetPosition().x, base + 2);
}

TEST_F(SoldierFightTest, AChangeOfFormationCutsShortNeitherAFlightNorASwing) {
    const auto spear = AddFighter(kSpear);
    RunFrames();
    const float lane = spear->GetPosition().y;
    spear->ThrowMe({30, 2});
    RunFrames(10);
    // The new formation is ordered ten frames into the flight, when heading for a new place would
    // pull him off his lane.
    level->SetPosition();
    ASSERT_TRUE(RunUntil([&] { return !spear->Get<Move>().IsThrown(); }, 1));
    EXPECT_NEAR(spear->GetPosition().y, lane, 0.1f);

    const auto target = AddTarget(kEnemy, spear->GetPosition() + rt::Vec3(1, 0));
    // The order must come after the stab has begun and before it lands, so the test waits for
    // either stab animation rather than for damage.
    ASSERT_TRUE(RunUntil([&] { return AnimationOf(*spear) == kStab || AnimationOf(*spear) == kStab2; }));
    level->SetPosition();
    RunSeconds(0.6f);
    // Exactly one blow has landed: the swing was neither dropped nor started over. It does 100 and
    // not 120 because no attack was ordered.
    EXPECT_FLOAT_EQ(DamageOf(*target), 100);
}

TEST_F(SoldierFightTest, ASoldierKnockedDownOnTheMarchLiesStillAndThenMarchesOn) {
    level->Attack();
    const auto sword = AddFighter(kSword);
    RunSeconds(1);
    sword->AnimationFall();
    // A fallen soldier must not slide, so his place is compared exactly after one second. Two
    // seconds later he must be up, more than 1 further on and running.
    const float fallenAt = sword->GetPosition().x;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(sword->GetPosition().x, fallenAt);
    RunSeconds(2);
    EXPECT_GT(sword->GetPosition().x, fallenAt + 1);
    EXPECT_EQ(AnimationOf(*sword), kRunning);
}

TEST_F(SoldierFightTest, ABlowMakesASoldierLeaveTheStatueForItsDefenders) {
    level->Attack();
    const auto sword = AddFighter(kSword, {55, 2});
    ASSERT_TRUE(RunUntil([&] { return sword->IsEngaged(); }));
    // The defender stands behind the attacker, who has passed him on the way to the statue.
    const auto defender = AddTarget(kEnemy, {54, 0});
    // Hurt names the enemy's statue as the source of the blow, so the soldier cannot find the
    // defender just by turning on whoever struck him.
    Hurt(*sword, 1);
    RunFrames(3);
    EXPECT_EQ(sword->Get<Engagement>().enemy, defender);
}

// A defender who comes in from behind his base stops to shoot as soon as he is past it, still on the base.
TEST_F(SoldierFightTest, AnArcherWhoStopsJustPastHisBaseCanBeFought) {
    const float base = level->entityManager->RightBasePoint->position.x;
    // This target gives the archer something to shoot at from just in front of his base; he comes
    // from 2 behind it.
    AddTarget(kAlly, {base - 7, 2});
    const auto archer = Add<Soldier>(kArcher, kEnemy, rt::Vec3(base + 2, 2));
    level->EnemyAttack();
    ASSERT_TRUE(RunUntil([&] { return archer->IsEngaged(); }));
    ASSERT_LT(archer->GetPosition().x, base);
    // An archer still counted as behind his base could not be attacked, which the swordsman then
    // puts to the test.
    EXPECT_FALSE(archer->isBehindBase());

    level->Attack();
    AddFighter(kSword, {base - 4, 2});
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*archer) > 0; }, 5));
}

TEST_F(SoldierFightTest, AnAttackerFightsADefenderWhoStandsOnHisBaseWithoutTurningRound) {
    const float base = level->entityManager->RightBasePoint->position.x;
    // Without its weapon the statue cannot strike the swordsman while he makes his way to the
    // defender.
    level->EnemyStatue->Get<Shootable>().Weapon.reset();
    const auto defender = AddTarget(kEnemy, {base - 0.1f, 1});
    level->Attack();
    // The defender is 0.9 ahead but 3 to the side, so the swordsman moves mostly across the field,
    // where a small step too far along it would put his foe behind him.
    const auto sword = AddFighter(kSword, {base - 1, -2});

    int turns = 0;
    bool facedForward = true;
    const bool hit = RunUntil(
        [&] {
            if (std::exchange(facedForward, sword->Get<Move>().IsFaceToForward()) != facedForward) ++turns;
            return DamageOf(*defender) > 0;
        },
        5);
    EXPECT_TRUE(hit);
    EXPECT_LE(turns, 1);
}

// Attackers who come down one lane stop beside each other before a statue, not one hidden in the other.
TEST_F(SoldierFightTest, AttackersFromOneLaneTakePlacesAlongAStatuesFront) {
    level->EnemyStatue->Get<Shootable>().Weapon.reset();
    level->Attack();
    const rt::Vec3 statue = level->EnemyStatue->GetPosition();
    std::vector<rt::Ref<Soldier>> attackers;
    for (int index = 0; index < 5; ++index) {
        attackers.push_back(AddFighter(kSword, statue - rt::Vec3(6, 0)));
        // Blows of 0 keep the statue standing however long the five take to gather, and its
        // missing weapon keeps them alive.
        attackers.back()->Get<Shootable>().Amount = {0, 0};
        RunSeconds(0.3f);
    }
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(attackers, [](const auto& one) { return one->IsEngaged(); }); }));
    for (std::size_t one = 0; one < attackers.size(); ++one) {
        EXPECT_EQ(attackers[one]->Get<Engagement>().enemy, level->EnemyStatue);
        // Starting at one + 1 compares each pair once and no attacker with himself.
        for (std::size_t other = one + 1; other < attackers.size(); ++other) {
            const rt::Vec3 apart = attackers[one]->GetPosition() - attackers[other]->GetPosition();
            EXPECT_GT(apart.XY().Length(), 0.3f) << one << " and " << other;
        }
    }
}

TEST_F(SoldierFightTest, OnlyTheFrontRankOfAShieldWallGoesForward) {
    const auto target = AddTarget(kEnemy, {31, 2});
    const auto front = AddFighter(kSpear, {28, 2});
    const auto rear = AddFighter(kSpear, {27, 2});
    for (const auto& soldier : {front, rear}) soldier->IsRome = soldier->IsInFormation = true;
    rear->IsAtFront = false;
    level->Attack();

    // Both blows are the front man's, the opening strike and a plain one. The rear man would open
    // with a 120 of his own if he joined in.
    EXPECT_THAT(AwaitBlows(*target, 2), ElementsAre(120, 100));
    EXPECT_GT(front->GetPosition().x, 29);
    EXPECT_EQ(rear->GetPosition().XY(), rt::Vec2(27, 2));
}

// A closed line's reach is 2.5 squared (1.5 along the field and 0.5 across): a foe right at its edge is held, not
// fought, while one just inside it is struck at once.
TEST_F(SoldierFightTest, AShieldWallHoldsAFoeRightAtTheEdgeOfItsReach) {
    level->Attack();
    // At 1.5 the square is 2.25 + 0.25 = 2.5, exactly the edge; at 1.375 it is about 1.89 + 0.25 =
    // 2.14, inside. These fractions are exact in binary, so rounding cannot push the first foe
    // over the edge.
    for (const auto& [along, struck] : {std::pair{1.5f, false}, {1.375f, true}}) {
        const auto target = AddTarget(kEnemy, {28 + along, 2.5f});
        const auto front = AddFighter(kSpear, {28, 2});
        front->IsRome = front->IsInFormation = front->IsAtFront = true;
        RunSeconds(3);

        EXPECT_EQ(DamageOf(*target) > 0, struck) << along;
        // Held or fighting, the closed line keeps its place: he must not take even a small step
        // towards his foe.
        EXPECT_EQ(front->GetPosition().XY(), rt::Vec2(28, 2)) << along;
        EXPECT_EQ(front->Get<Soldiering>().State, struck ? SoldierState::kFight : SoldierState::kPrepair) << along;
        target->KillMe();
        front->KillMe();
        RunFrames();
    }
}

// The field is drawn turned (`CartesianToIsometric`), and a figure holds its bow at arm's length on the side that it
// faces: the arrow, drawn 0.94 long and centred where it leaves, lies across the hand that holds the bow.
TEST_F(SoldierFightTest, ArrowsLeaveFromTheBowOfTheFigureThatLoosesThem) {
    for (const auto& [type, rigPath] : {std::pair{kArcher, "Rigs/archer"}, {kArcherTower, "Rigs/archer_tower"}}) {
        const auto rig = rt::RigData::Load(rigPath);
        rt::RigPose pose(*rig);
        // The first moment of the shot gives the pose to measure. Placements are read only after
        // Solve has worked them out from the sampled pose.
        pose.Sample(rig->FindClip("Shot"), 0);
        pose.Solve();
        // The bone's index is used to look up its placement, which relies on both lists having the
        // same order.
        const auto hand = std::ranges::find(rig->bones, "item", &rt::RigBone::name) - rig->bones.begin();
        const rt::Vec2 bow = pose.placements.at(hand).origin * rt::kWorldPixel;

        for (const FactionType side : {kAlly, kEnemy}) {
            const auto unit = Add(type, side, rt::Vec3(27, 2));
            RunFrames();
            for (const bool forward : {true, false}) {
                forward ? unit->Get<Move>().FaceToForward() : unit->Get<Move>().FaceToBackward();
                const rt::Vec3 offset = unit->Get<Shootable>().GetShootPositions() - unit->GetPosition();
                const rt::Vec2 drawn = RotationPosition::CartesianToIsometric(offset).XY();
                // A figure that faces backward is drawn mirrored, so only the sideways part of the
                // hand's place changes sign.
                const rt::Vec2 held{forward ? bow.x : -bow.x, bow.y};
                // The limit is half the arrow's length, 0.94 / 2 = 0.47: any further off and the
                // arrow would no longer cross the hand.
                EXPECT_LT(std::abs(drawn.x - held.x), 0.47f)
                    << rigPath << " " << rt::EnumName(side) << (forward ? " forward" : " backward");
                EXPECT_LT(std::abs(drawn.y - held.y), 0.25f)
                    << rigPath << " " << rt::EnumName(side) << (forward ? " forward" : " backward");
            }
            unit->KillMe();
            RunFrames();
        }
    }
}

// From the distance the boss keeps, a full swing that lands a stride ahead of him falls beside a statue that he
// approached from an angle: only his stomp, every sixth swing, would reach it.
TEST_F(SoldierFightTest, AHeavyUnitsSwingsLandOnTheStatueItAttacks) {
    level->AllyStatue->Get<Shootable>().Weapon.reset();
    level->EnemyAttack();
    const rt::Vec3 statue = level->AllyStatue->GetPosition();
    // The offset puts him about 4.46 from the statue, the root of 15.44 + 4.41, and well to one
    // side of it.
    Add<Soldier>(kBoss, kEnemy, statue + rt::Vec3(3.93f, -2.1f));
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*level->AllyStatue) > 0; }, 8));
}

TEST_F(SoldierFightTest, ASoldierWithoutAWeaponClosesInAndDoesNoHarm) {
    const auto target = AddTarget(kEnemy, {30, 2});
    const auto sword = AddFighter(kSword);
    sword->Get<Shootable>().Weapon.reset();
    RunSeconds(4);
    // He must have walked up from 27 although he has nothing to strike with.
    EXPECT_GT(sword->GetPosition().x, 28);
    EXPECT_EQ(DamageOf(*target), 0);
}

TEST_F(SoldierFightTest, AWizardSummonsUpToHisLimitAndReplacesTheFallen) {
    const auto wizard = Add<Wizard>(kWizard);
    wizard->MaxMinion = 3;
    // Six delays are twice what three summons need, so a wizard who ignored his limit would have
    // more than three by now.
    RunSeconds(static_cast<float>(6 * wizard->DelayForMininon));
    ASSERT_EQ(Units(kMinion).size(), 3u);
    EXPECT_FALSE(wizard->SpawHadBegan);

    Units(kMinion).front()->KillMe();
    ASSERT_TRUE(RunUntil([&] { return wizard->IsSpawning; }));
    // The throw hits in the middle of the summon for the fallen minion. If IsSpawning stayed set,
    // he would not begin another.
    wizard->ForceThrow();
    RunFrames();
    EXPECT_FALSE(wizard->IsSpawning) << "a summon that was cut short must not pin him down";
    EXPECT_TRUE(
        RunUntil([&] { return Units(kMinion).size() == 3; }, 2.0f * static_cast<float>(wizard->DelayForMininon)));
    // His own count must agree with the minions alive, or he would later summon too many or too
    // few.
    EXPECT_EQ(wizard->CurrentMinion, 3);
}

// His foe steps out of range while his strike is on its way: he turns to the next foe in the same moment, and the spell
// must still leave his staff rather than be lost with its reload.
TEST_F(SoldierFightTest, AWizardFinishesHisStrikeWhenHeTurnsToAnotherFoe) {
    level->Attack();
    const auto wizard = Add<Wizard>(kWizard, kAlly, rt::Vec3(27, 2));
    // With no minions to summon, nothing but the strike occupies him.
    wizard->MaxMinion = 0;
    const std::array foes{AddTarget(kEnemy, {31, 2}), AddTarget(kEnemy, {32.5f, 2})};
    ASSERT_TRUE(RunUntil([&] { return AnimationOf(*wizard) == kAttackRunning; }));
    const auto& engagement = wizard->Get<Engagement>();
    // Either foe may be his first choice, so the other is worked out from his engagement. This has
    // to be done before the first one is moved, because the engagement then changes.
    const rt::Ref<Entity> next = engagement.enemy == foes[0] ? foes[1] : foes[0];
    // The foe he is fighting is put far out of range while the strike is under way, and he has 0.2
    // seconds to turn to the other.
    engagement.enemy->GetNode().position.x = 45;
    ASSERT_TRUE(RunUntil([&] { return engagement.enemy == next; }, 0.2f));
    RunSeconds(1.5f);
    EXPECT_GT(DamageOf(*next), 0);
}

TEST_F(SoldierFightTest, AGiantFellsEveryoneUnderHisClubAndKicksWhoeverIsAtHisFeet) {
    const auto near = AddTarget(kEnemy, {29.5f, 2});
    const auto beside = AddTarget(kEnemy, {29.5f, 3});
    const auto giant = AddFighter(kGiant);
    AwaitBlows(*near, 1);
    // Waiting for one blow on the nearer foe is enough: the man beside him, 1 across the field,
    // must have been hurt by the same swing.
    EXPECT_FLOAT_EQ(DamageOf(*beside), 100);
    EXPECT_EQ(AnimationOf(*near), kFall);

    beside->KillMe();
    // Now the only foe left is half a step from the giant, too close for the club, and the kick
    // must throw him.
    near->GetNode().position = giant->GetPosition() + rt::Vec3(0.5f, 0);
    AwaitBlows(*near, 1);
    EXPECT_TRUE(near->Get<Move>().IsThrown());
}

// Foes who drift apart on either side of him, still within his reach, must not leave him turning from one to the
// other without a swing.
TEST_F(SoldierFightTest, AGiantKeepsHisFightWithAFoeWhoDriftsAwayWithinHisReach) {
    constexpr float kDriftEachFrame = 0.005f;
    // Both foes start 1.1 along the field from him, one on each side, so neither is clearly the
    // better choice.
    const auto behind = AddTarget(kEnemy, {25.9f, 2.3f});
    const auto ahead = AddTarget(kEnemy, {28.1f, 1.7f});
    const auto giant = AddFighter(kGiant);
    const auto& move = giant->Get<Move>();
    int turns = 0;
    // Ends when the foe ahead is 2.6 away. If the giant stays where he is, that takes 1.5 / 0.005
    // = 300 rounds, time enough for a swing.
    for (bool facedForward = move.IsFaceToForward(); ahead->GetPosition().x - giant->GetPosition().x < 2.6f;) {
        behind->GetNode().position.x -= kDriftEachFrame;
        ahead->GetNode().position.x += kDriftEachFrame;
        RunFrames();
        if (std::exchange(facedForward, move.IsFaceToForward()) != facedForward) ++turns;
    }
    EXPECT_GT(DamageOf(*behind) + DamageOf(*ahead), 0);
    EXPECT_LE(turns, 2);
}

// A foe who edges away from the end of a soldier's reach must not end each fight before its first blow.
TEST_F(SoldierFightTest, AMinionStrikesAFoeWhoEdgesAwayFromHim) {
    constexpr float kDriftEachFrame = 0.005f;
    const auto foe = AddTarget(kEnemy, {28.3f, 2});
    AddFighter(kMinion);
    // The foe moves 240 times 0.005, which is 1.2 in all, from 28.3 to 29.5. The minion starts at
    // 27 and has to land a blow within that time.
    for (int frame = 0; frame < 240; ++frame) {
        foe->GetNode().position.x += kDriftEachFrame;
        RunFrames();
    }
    EXPECT_GT(DamageOf(*foe), 0);
}

TEST_F(SoldierFightTest, TheBossStompsWithEverySixthSwing) {
    const auto target = AddTarget(kEnemy, {30.5f, 2});
    const auto boss = AddFighter(kBoss);
    for (int swing = 1; swing <= 12; ++swing) {
        // Waiting for one blow at a time keeps the counter in step with his swings, and the
        // animation is read while that swing is still playing.
        ASSERT_EQ(AwaitBlows(*target, 1).size(), 1u);
        // Twelve swings take in two rounds, so the stomp has to come at 6 and again at 12.
        EXPECT_EQ(AnimationOf(*boss) == kAttack3, swing % 6 == 0) << swing;
    }
}

TEST_F(SoldierFightTest, AHealerMendsFriendsAndStopsShortOfTheEnemy) {
    const auto patient = AddTarget(kAlly, {29, 2});
    Hurt(*patient, 250);
    const auto healer = AddFighter(kHealer);
    // The whole 250 must be healed, and the damage must come out at exactly 0.
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*patient) == 0; }, 10));

    const auto enemy = AddTarget(kEnemy, {45, 2});
    level->Attack();
    RunSeconds(20);
    // Under an attack order he moves up from 27 beyond 33 but stays at least 5 short of the enemy
    // at 45, whom he never harms.
    EXPECT_THAT(healer->GetPosition().x, testing::AllOf(testing::Gt(33), testing::Lt(40)));
    EXPECT_EQ(DamageOf(*enemy), 0);
}

TEST_F(SoldierFightTest, ACatapultRollsUpAndBombardsFromAfar) {
    const auto target = AddTarget(kEnemy, {45, 2});
    // Spawn is not used here: the test makes the unit, places it in the level and then enters it
    // with the entity manager, so that it takes part in the match.
    const rt::Ref<Entity> catapult = EntityProvider(kCatapult).CreateInstance(
        level->entityManager.get(), kAlly, level->GetCreatorConfig().GetEntityCreator(kCatapult));
    catapult->GetNode().SetParent(level->GetNode());
    catapult->GetNode().position = {27, 2};
    level->entityManager->AddEntity(*catapult);
    level->Attack();
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*target) > 0; }));
    // The target stands at 45, so a hit from below 36 has flown more than 9.
    EXPECT_LT(catapult->GetPosition().x, 36);

    catapult->KillMe();
    RunSeconds(1);
    // The second after its death gives a missing action time to show up in the log.
    EXPECT_FALSE(WasLogged("Don't have action"));
}

}  // namespace
}  // namespace Tolvane::Engine
