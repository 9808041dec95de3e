/*
 * Watches the computer's side run its army: what it buys, when it attacks or retreats, when help
 * arrives and how a defence level ends. Most tests write a strategy as JSON or ask for a peaceful
 * enemy, and do so before StartLevel; they then change gold, health, troops or orders and let time
 * run. Results are read from the units on the field, the commander, the level manager or the
 * recorded outcome of the battle.
 */
#include <gmock/gmock.h>

#include "battle/MatchTest.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/EnemyControlDual.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"

namespace Tolvane {
namespace {

using enum EntityType;
using FactionType::kEnemy;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The levels differ in how much of a written strategy they field: level 1 all of it, level 26
// about half and level 27 a tenth.
constexpr int kLowDual = 1;
constexpr int kHighDual = 26;
constexpr int kLowDefense = 4;
constexpr int kHighDefense = 27;

class EnemyCommanderTest : public MatchTest {
protected:
    // Takes the first commander found without checking for one, so it may be called only after
    // StartLevel, on a level that has one.
    Engine::EnemyControlDual& Commander() const { return *level->FindEntities<Engine::EnemyControlDual>()[0]; }

    // The default count stands for all of them, since the loop stops at the number of units found.
    // The list is a copy taken beforehand, so deaths do not disturb the loop.
    void Kill(EntityType type, std::size_t count = 1000) const {
        const auto units = Units(type, kEnemy);
        for (std::size_t index = 0; index < std::min(count, units.size()); ++index) units[index]->KillMe();
    }
};

TEST_F(EnemyCommanderTest, ALowLevelFillsItsRanksAndReplacesSoldiersButNotMiners) {
    // The numbers are miners, swordsmen and archers, in that order: five, two and one.
    SetStrategy(R"({"soldiers": [5, 2, 1]})");
    StartLevel(kLowDual);
    // Enough gold that prices hold nothing back and the ranks alone limit what is bought.
    Gold(kEnemy) = 100'000;
    RunSeconds(30);
    EXPECT_THAT(Units(kSword, kEnemy), SizeIs(2));
    EXPECT_THAT(Units(kArcher, kEnemy), SizeIs(1));
    EXPECT_THAT(Units(kMiner, kEnemy), SizeIs(5));

    Kill(kSword, 1);
    Kill(kMiner, 1);
    RunSeconds(9);
    EXPECT_THAT(Units(kSword, kEnemy), SizeIs(2));
    EXPECT_THAT(Units(kMiner, kEnemy), SizeIs(4));
}

TEST_F(EnemyCommanderTest, AHighLevelKeepsHalfOfWhatIsWrittenAndBuysMinersOnlyWhenShortOfGold) {
    // Six swordsmen become 3, and the single archer stays 1 rather than being halved away. With
    // gold in plenty, none of the five miners is bought.
    SetStrategy(R"({"soldiers": [5, 6, 1]})");
    StartLevel(kHighDual);
    Gold(kEnemy) = 100'000;
    RunSeconds(1);
    EXPECT_EQ(Commander().GetSoldierCount(kSword), 3);
    EXPECT_EQ(Commander().GetSoldierCount(kArcher), 1);
    EXPECT_EQ(Commander().GetSoldierCount(kMiner), 0);
}

TEST_F(EnemyCommanderTest, EmptyStrategiesAreHarmlessAndAMissingOneIsAClearError) {
    SetStrategy("{}");
    StartLevel(kLowDual);
    RunSeconds(2);
    // These two miners come with the level, since the strategy names none.
    EXPECT_THAT(Units(kMiner, kEnemy), SizeIs(2));
    EXPECT_THAT([&] { level->GetLevelManager().GetEnemyStrategy(121); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("no level 121")));
}

TEST_F(EnemyCommanderTest, ReinforcementsComeOnceWhenTheStatueIsWeak) {
    SetStrategy(R"({"soldiers": [2], "reinforcements": [0, 3]})");
    int notices = 0;
    // Set before the level starts, so that no notice can be missed.
    scene.ShowDialogReinforcements = [&] { ++notices; };
    StartLevel(kLowDual);
    auto& statue = level->EnemyStatue->Get<Engine::Health>();
    // Leaves the statue 31 per cent of its health; the further 2 per cent below leave 29, so the
    // limit lies between the two.
    statue.TakeDamage(statue.MaxHealth * 0.69f);
    RunSeconds(1);
    EXPECT_EQ(notices, 0);

    statue.TakeDamage(statue.MaxHealth * 0.02f);
    RunSeconds(5);
    // The statue stays weak for all five seconds, so one notice shows that the call for help is
    // not repeated.
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(Units(kSword, kEnemy), SizeIs(3));
}

TEST_F(EnemyCommanderTest, AfterTwoDefeatsTheEnemyHoldsBackForNineMinutesOfTheWallClock) {
    Resolve<GameDifficultManager>().OnDefeated();
    Resolve<GameDifficultManager>().OnDefeated();
    SetStrategy(R"({"soldiers": [2, 3]})");
    StartLevel(kLowDual);
    EXPECT_FALSE(RunUntil([&] { return level->IsAttacked(); }, 100));

    // Eight minutes are 480 of the 540 seconds; the time run before and after the skip has to
    // supply the rest.
    rt::GetClock().SkipWallClock(8 * 60);
    EXPECT_TRUE(RunUntil([&] { return level->IsAttacked(); }, 100));
}

TEST_F(EnemyCommanderTest, ItThinksOfRetreatOnceHalfOfTheAttackedArmyHasFallen) {
    SetPeacefulEnemy();
    StartLevel(kLowDual);
    for (int count = 0; count < 7; ++count) Spawn(kSword, kEnemy);
    RunFrames(2);
    level->Attack();
    const int army = level->GetLevelManager().GetEnemyCurrentPopulation();

    // Stops one death short of half. Of 7, 7 - 3 - 1 = 3 fall and 4 remain; the next death leaves
    // 3. Of 8, 3 fall and 5 remain; the next leaves exactly half.
    Kill(kSword, army - army / 2 - 1);
    RunFrames(2);
    EXPECT_FALSE(Commander().IsWeakerForRetreat());
    Kill(kSword, 1);
    RunFrames(2);
    EXPECT_TRUE(Commander().IsWeakerForRetreat());
}

// Besiegers who trickle in to die at the towers would otherwise keep a weaker army that never grows hiding behind its
// base for ever.
TEST_F(EnemyCommanderTest, AnArmyThatHidAndIsStillOutmatchedGoesOutAtTheBesiegers) {
    SetPeacefulEnemy();
    StartLevel(kLowDual);
    level->Attack();
    for (int count = 0; count < 10; ++count) {
        // The besiegers lose their weapons, so they outnumber the enemy without striking its
        // soldiers down.
        Spawn(kSword, FactionType::kAlly, rt::Vec3(LevelGeometry::kCenter.x + 11, 1))
            .Get<Engine::Shootable>()
            .Weapon.reset();
    }
    // The retreat must be seen first: an attack order from before it would satisfy the second wait
    // at once.
    ASSERT_TRUE(RunUntil([&] { return EnemyOrder() == ControlCommand::kRetreat; }, 5));
    EXPECT_TRUE(RunUntil([&] { return EnemyOrder() == ControlCommand::kAttack; }, 300));
}

// What the commander weighs up is taken at the start of every step.
TEST_F(EnemyCommanderTest, ThePlayersArmyIsInItsAreaOnlyWhileAttackingWithOneUnitTenPastTheCentre) {
    using FactionType::kAlly;
    SetPeacefulEnemy();
    StartLevel(kLowDual);
    // The counts are refreshed at the start of a step, so one has to pass before the starting
    // number is read, and another after each change.
    RunFrames();
    const Engine::ILevelManager& flow = level->GetLevelManager();
    const int before = flow.GetPopulationCount().AllyCount;

    const float center = LevelGeometry::kCenter.x;
    // Only this soldier is more than ten past the centre; the nine others stand short of it and
    // add to the count alone.
    Spawn(kSword, kAlly, rt::Vec3(center + 10.5f, 1));
    for (int count = 0; count < 9; ++count) Spawn(kSword, kAlly, rt::Vec3(center - 4, 1));
    RunFrames();
    EXPECT_EQ(flow.GetPopulationCount().AllyCount, before + 10);
    EXPECT_FALSE(flow.GetEnemyPosition());

    level->Attack();
    RunFrames();
    EXPECT_TRUE(flow.GetEnemyPosition());
    level->Defense();
    RunFrames();
    EXPECT_FALSE(flow.GetEnemyPosition());
}

TEST_F(EnemyCommanderTest, AHighDefenseLevelSendsATenthOfWhatIsWritten) {
    // A tenth is rounded down: 9 miners give 0, 25 swordsmen 2 and 10 archers 1.
    SetStrategy(R"({"soldiers": [9, 25, 10], "attack_delay": 60})");
    StartLevel(kHighDefense);
    RunSeconds(2);
    EXPECT_THAT(Units(kSword, kEnemy), SizeIs(2));
    EXPECT_THAT(Units(kArcher, kEnemy), SizeIs(1));
    EXPECT_THAT(Units(kMiner, kEnemy), IsEmpty());
}

TEST_F(EnemyCommanderTest, ADefenseLevelIsWonWhenItsLastWaveHasFallen) {
    SetStrategy(R"({"soldiers": [0, 2], "attack_time": 1, "attack_delay": 5})");
    StartLevel(kLowDefense);
    // With a delay of 5, the attack has to begin between the checks at 4 and 6 seconds.
    RunSeconds(4);
    EXPECT_FALSE(level->IsAttacked());
    RunSeconds(2);
    EXPECT_TRUE(level->IsAttacked());

    Kill(kSword);
    // Two new swordsmen show that another wave has come, so the fall of the first must not have
    // ended the battle.
    ASSERT_TRUE(RunUntil([&] { return Units(kSword, kEnemy).size() == 2; }));
    EXPECT_THAT(results, IsEmpty());
    Kill(kSword);
    RunSeconds(20);
    // Exactly one result, a victory: a second report would fail this as well.
    EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace Tolvane
