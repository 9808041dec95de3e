/*
 * Runs the battle level against a fake scene and fake buttons, and checks training, skills,
 * boosters, formations and results. Each test starts a match with StartLevel; upgrades, bonuses,
 * the empire and the enemy's strategy are set before that, because the match takes them up as it
 * starts. After that a test orders units through Order, which costs gold and training time, or
 * places them at once with Spawn, and lets time pass with RunSeconds or RunFrames. Outcomes are
 * read from the units, from the fake buttons and from callbacks on the fake scene. A fresh match
 * on the first level has two soldiers, both miners, which the expected counts include.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "battle/MatchTest.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "engine/components/Creating.hpp"
#include "engine/components/CreatingBonus.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Updater.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "engine/strategy/skill/ISkillManager.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "monetisation/ads/IAdSoldiers.hpp"
#include "runtime/json/Json.hpp"

namespace Tolvane {
namespace {

using enum EntityType;
using Engine::Health;
using Engine::Shootable;
using FactionType::kAlly;
using FactionType::kEnemy;
using testing::ElementsAre;
using testing::SizeIs;

class LevelViewTest : public MatchTest {
protected:
    // Runs ahead of each test body, so the setting is in place before the level starts.
    LevelViewTest() { SetPeacefulEnemy(); }

    // Reads the configuration of the running level, so a level has to be started first. Times and
    // health taken from here keep the expectations right when the numbers are rebalanced.
    const Engine::IEntityCreator& Values(EntityType type) const {
        return *level->GetCreatorConfig().GetEntityCreator(type);
    }

    /// What the first levels of a skill of the shipped table bring, by one of its elements.
    static float StrengthOf(EntityType card, std::size_t skill, std::size_t element, int levels) {
        // Built anew from the configuration at each call. The result is the total for that many
        // levels, not the strength of the last one.
        const Engine::DefaultSkillManager table;
        return static_cast<float>(
            table.GetEntitySkill(card)->Skills.at(skill).Elements.at(element).GetStrength(levels));
    }

    /// The shipped skill table with the swordsman's tree replaced by the given skills.
    static void SetSwordSkills(rt::Json skills) {
        rt::Json trees = rt::Json::Array();
        // Other units keep their trees. The old tree is left out before the new one is added, so
        // that the type does not appear twice.
        for (const rt::Json& tree : Resolve<ConfigManager>().GetDocument(ConfigKey::EntitySkills)["entities"].Items()) {
            if (tree["type"].AsString() != "Sword") trees.Add(tree);
        }
        trees.Add(rt::Json::Object({{"type", "Sword"}, {"skills", std::move(skills)}}));
        SetConfig(ConfigKey::EntitySkills, "entities", trees);
    }

    // Raises the skill one level at a time, as the manager has no call here for several. It must
    // come before StartLevel for the match to feel it.
    static void Upgrade(EntityType type, int skill, int levels) {
        for (int count = 0; count < levels; ++count) Resolve<UpgradeManager>().UpgradeSkill(type, skill);
    }

    FakeButton& sword = buttons[1];
    FakeButton& archer = buttons[2];
};

TEST_F(LevelViewTest, UnitsTrainOneAtATimeInTheOrderOfTheirPurchase) {
    StartLevel(1);
    std::vector<EntityType> arrived;
    // Added after the start, so the miners that a match begins with are not in the list.
    level->EventSoldierSpawned.Add([&](Engine::Soldier& soldier, bool) { arrived.push_back(soldier.Type); });
    Gold() = 1000;
    for (const EntityType type : {kSword, kArcher, kSword}) ASSERT_TRUE(Order(type));
    EXPECT_EQ(shownGold, 1000 - 2 * sword.cost - archer.cost);
    // The two miners and three orders. An order takes its place in the army when it is bought, not
    // when the unit arrives.
    EXPECT_EQ(level->GetSoldierCount(), 5);
    // Both swordsmen count as waiting, though one of them is already in training.
    EXPECT_EQ(sword.waiting, 2);

    RunSeconds(Values(kSword).Time / 2);
    // The time left is a fraction of the whole. The archer stays at 1 because its training has not
    // begun.
    EXPECT_NEAR(sword.timeLeft, 0.5, 0.02);
    EXPECT_EQ(archer.timeLeft, 1);

    // The rest of the first swordsman and the whole of the archer. The second swordsman was bought
    // last and must not overtake.
    RunSeconds(Values(kSword).Time / 2 + Values(kArcher).Time + 0.2f);
    EXPECT_THAT(arrived, ElementsAre(kSword, kArcher));
    EXPECT_FALSE(archer.training);

    RunSeconds(Values(kSword).Time);
    EXPECT_THAT(arrived, ElementsAre(kSword, kArcher, kSword));
    EXPECT_FALSE(sword.training);
    EXPECT_EQ(sword.alive, 2);
    // Still five after all have arrived, so a unit is not counted a second time when it appears.
    EXPECT_EQ(level->GetSoldierCount(), 5);

    Units(kSword)[0]->KillMe();
    // A death reaches the counters through the following frames, not inside KillMe.
    RunFrames(2);
    EXPECT_EQ(sword.alive, 1);
    EXPECT_EQ(level->GetSoldierCount(), 4);
}

TEST_F(LevelViewTest, TimeShorterThanAStepIsBankedForTheNext) {
    StartLevel(1);
    int steps = 0;
    // Counts the steps as an entity of the level feels them.
    level->AllyStatue->Get<Engine::Updater>().OnUpdate([&](float) { ++steps; });
    // The totals fit a step of 1/60 s, about 0.01667. One delta of 0.0166 is too short, two make
    // 0.0332 and give one step, and with 1/30 added the sum is 0.0665, enough for three steps but
    // not for four. A delta of zero changes nothing.
    for (const auto& [delta, total] : {std::pair{0.0166f, 0}, {0.0f, 0}, {0.0166f, 1}, {1 / 30.0f, 3}}) {
        level->Step(delta);
        EXPECT_EQ(steps, total);
    }
}

TEST_F(LevelViewTest, ABonusTimerReportsItsWholeBatchOnceAndHides) {
    StartLevel(1);
    auto& timer = Engine::CreatingBonus::AddTo(level->GetNode().AddChild("Bonus"));
    // The timer is made by hand, so it has to be registered with the entity manager for the level
    // to advance it.
    level->entityManager->AddEntity(timer.GetEntity());
    std::vector<int> batches;
    timer.Initalize(kAlly, kGiant, [&](FactionType, EntityType, int count) { batches.push_back(count); });
    // Two seconds for a batch of three. Nothing is reported at 1.9 s, and by 4.9 s there is a
    // single report of 3 rather than three reports of one.
    timer.StartCreate(2, 3);
    RunSeconds(1.9f);
    EXPECT_THAT(batches, SizeIs(0));
    RunSeconds(3);
    EXPECT_THAT(batches, ElementsAre(3));
    EXPECT_FALSE(timer.GetNode().IsActive());
}

TEST_F(LevelViewTest, ATrainingTimerIsShortenedOnlyWhileTheBoosterLastsAndCancelsOnceWhenEmptied) {
    StartLevel(1);
    // Creating is added together with the Creator and Updater on the same node, and the entity is
    // then registered, since no creation button of the level builds this timer.
    auto& timer = level->GetNode()
                      .AddChild("Trainer",
                                [](rt::Node& node) {
                                    node.Add<Engine::Creator>();
                                    node.Add<Engine::Updater>();
                                    node.Add<Engine::Creating>();
                                })
                      .Get<Engine::Creating>();
    level->entityManager->AddEntity(timer.GetEntity());
    std::vector<std::pair<bool, bool>> reports;  // Whether the unit was the last, and whether it was cancelled.
    timer.Initalize(kAlly, kSword, &sword, [&](FactionType, EntityType, const std::string&, bool last, bool cancelled) {
        reports.emplace_back(last, cancelled);
    });
    timer.IsAlly = true;
    timer.StartCreate(4, 2);
    // A quarter off 4 s makes 3 s for each unit, as long as the training booster is on.
    timer.Reduce = 0.25f;
    Engine::IControlManager& control = *level->entityManager->ControlManager;
    control.EnableBooster(kMiner, IDBooster::kSpeedTraining, 50);

    RunSeconds(1);
    EXPECT_THAT(reports, SizeIs(0));  // Paused until the level resumes it.
    timer.Resume();
    // At 2.95 s the unit is not ready; at 3.05 s it is. The second that passed before Resume does
    // not count.
    RunSeconds(2.95f);
    EXPECT_THAT(reports, SizeIs(0));
    RunSeconds(0.1f);
    // Not the last, because one more unit is waiting.
    EXPECT_THAT(reports, ElementsAre(std::pair{false, false}));
    EXPECT_EQ(timer.Reduce, 0.25f);
    EXPECT_EQ(sword.waiting, 1);

    // The booster has run out by the end of the second unit, so the one after that trains at full time.
    control.DisableBooster(kMiner, IDBooster::kSpeedTraining);
    // One more is added while the second unit trains, so that unit is not reported as the last
    // either.
    timer.AddWaitMore(1);
    // The second unit started at 3 s and keeps its reduced time, although the booster is now off,
    // so it is done at 6 s. At 6.1 s the reduction has been dropped.
    RunSeconds(3.05f);
    EXPECT_THAT(reports, SizeIs(2));
    EXPECT_EQ(timer.Reduce, std::nullopt);
    // The third unit starts at 6 s and needs the full 4 s. It is missing at 9.8 s and there at
    // 10.2 s, now as the last.
    RunSeconds(3.7f);
    EXPECT_THAT(reports, SizeIs(2));
    RunSeconds(0.4f);
    EXPECT_THAT(reports, ElementsAre(std::pair{false, false}, std::pair{false, false}, std::pair{true, false}));
    EXPECT_FALSE(sword.training);

    timer.StartCreate(4, 1);
    // Taking away the only waiting unit ends the run at once, with a single report marked both
    // last and cancelled.
    timer.RemoveWait(1);
    EXPECT_EQ(reports.back(), std::pair(true, true));
    EXPECT_THAT(reports, SizeIs(4));
    EXPECT_FALSE(sword.training);
}

TEST_F(LevelViewTest, OnlyAWaitingOrderIsRefundedAndOnlyAnAffordableOneIsTaken) {
    int alarms = 0;
    scene.GoldNotEnoughCallback = [&] { ++alarms; };
    StartLevel(1);
    // Exactly enough for one of each. The first two orders empty the purse, so the third is
    // refused and raises the alarm once.
    const int purse = Gold() = sword.cost + archer.cost;
    Order(kSword);
    Order(kArcher);
    EXPECT_FALSE(Order(kSword));
    EXPECT_EQ(alarms, 1);

    level->CancelCreateNewCreator(kSword);
    // No swordsman is waiting any more, so this second call must pay nothing back. The purse then
    // holds the price of one swordsman.
    level->CancelCreateNewCreator(kSword);
    EXPECT_EQ(Gold(), purse - archer.cost);
    // The two miners and the archer: a cancelled order gives its place in the army back.
    EXPECT_EQ(level->GetSoldierCount(), 3);
    EXPECT_FALSE(sword.training);

    // The swordsman was at the head of the queue. With him gone the archer trains straight away,
    // so its own time is enough.
    RunSeconds(Values(kArcher).Time + 0.1f);
    EXPECT_THAT(Units(kArcher), SizeIs(1));
    EXPECT_THAT(Units(kSword), SizeIs(0));
}

TEST_F(LevelViewTest, UpgradesBoostersAndTheEmbargoChangeOnlyTheirOwnSidesTraining) {
    Upgrade(kSword, 2, 10);
    Record::SetSelectedEmpire("roman");
    StartLevel(1);
    level->ApplyBooster(BoosterType::kTraining);

    const float base = Values(kSword).Time;
    // The ten skill levels take one second off the player's time, and the embargo adds one to the
    // enemy's. The booster is not in the seconds but is given apart as a reduction of one half.
    EXPECT_FLOAT_EQ(level->GetTrainingTime(kSword, true).seconds, base - 1);
    EXPECT_EQ(level->GetTrainingTime(kSword, true).reduction, 0.5f);
    EXPECT_FLOAT_EQ(level->GetTrainingTime(kSword, false).seconds, base + 1);
    EXPECT_EQ(level->GetTrainingTime(kSword, false).reduction, std::nullopt);

    Order(kSword);
    // The two parts combine here: the shortened time is halved. At the plain training time the
    // unit would not be out yet.
    RunSeconds((base - 1) / 2 + 0.1f);
    EXPECT_THAT(Units(kSword), SizeIs(1));
}

TEST_F(LevelViewTest, SkillsReachTheUnitsOfTheirSide) {
    // The second number under skills is how many levels the enemy has to spend on a tree.
    SetStrategy(R"({"soldiers": [2], "skills": [0, 7]})");
    Upgrade(kSword, 1, 2);
    Upgrade(kMiner, 0, 3);
    Upgrade(kMiner, 1, 2);
    Upgrade(kStatue, 1, 1);
    StartLevel(1);

    const auto health = static_cast<float>(Values(kSword).Health);
    const Engine::Entity& mine = Spawn(kSword);
    // The player's levels went into skill 1, so health, which is skill 0, stays at its base.
    EXPECT_EQ(mine.Get<Health>().MaxHealth, health);
    const float blade = StrengthOf(kSword, 1, 0, 2);
    // Guards the comparisons of damage: if the table gave zero, they would pass without any skill
    // at work.
    EXPECT_GT(blade, 0);
    EXPECT_EQ(mine.Get<Shootable>().SkillDamage, blade);

    // Seven levels over three skills: three of health, two of damage.
    const Engine::Entity& theirs = Spawn(kSword, kEnemy);
    EXPECT_EQ(theirs.Get<Health>().MaxHealth, health + StrengthOf(kSword, 0, 0, 3));
    EXPECT_EQ(theirs.Get<Shootable>().SkillDamage, blade);

    const auto& mining = Units(kMiner)[0]->Get<Engine::Mining>();
    // Three levels of the bag skill at 15 gold each, so 45 more than the configured bag.
    EXPECT_EQ(mining.bagGolds, level->GetCreatorConfig().mine.BagGold + 3 * 15);
    EXPECT_FLOAT_EQ(mining.SkillDig, 1.2f);

    // With the miners dead and the purse empty, gold can come in only through the statue's skill,
    // which has brought 40 by the end of the 21 s.
    for (Engine::Entity* miner : Units(kMiner)) miner->KillMe();
    Gold() = 0;
    RunSeconds(21);
    EXPECT_EQ(Gold(), 20 * 2);
}

TEST_F(LevelViewTest, ASkillTreeIsDealtOutAndItsEffectsAddReplaceOrCompound) {
    const auto skill = [](std::string_view elements) {
        // The text goes through fmt::format, so braces that belong to the JSON are doubled. The
        // single pair takes the elements.
        constexpr std::string_view kSkill =
            R"({{"Name": "", "Description": "", "Price": 0, "Max": 10, "Elements": [{}]}})";
        return rt::Json::Parse(fmt::format(kSkill, elements));
    };
    // Each skill tests one rule: a plain amount, two damages in one skill, two speeds in one
    // skill, targets other than the tree's unit, and a second health skill that adds to the first.
    SetSwordSkills(rt::Json::Array({
        skill(R"({"Id": "health", "Target": "Sword", "Amount": 50})"),
        skill(R"({"Id": "damage", "Target": "", "Amount": 3}, {"Id": "damage", "Target": "", "Amount": 5})"),
        skill(R"({"Id": "speed_move", "Target": "", "Amount": 10}, {"Id": "speed_move", "Target": "", "Amount": 10})"),
        skill(
            R"({"Id": "health", "Target": "Archer", "Amount": 9}, {"Id": "health", "Target": "Catapult", "Amount": 1})"),
        skill(R"({"Id": "health", "Target": "Sword", "Amount": 7})"),
    }));
    SetStrategy(R"({"soldiers": [2], "skills": [0, 7]})");
    Upgrade(kSword, 0, 3);
    StartLevel(1);

    const auto health = [this](EntityType type) { return static_cast<float>(Values(type).Health); };
    const Engine::ISkillManager& skills = *level->entityManager->skillManager;

    // Seven levels over five skills: 2, 2, 1, 1, 1. The later damage replaces the earlier, the speeds compound, and
    // a target that has no tree of its own falls back to the tree's unit.
    const Engine::Entity& theirs = Spawn(kSword, kEnemy);
    // Two levels of 50, one of 1 that was meant for the catapult, and one of 7. Effects on health
    // from different skills add up.
    EXPECT_EQ(theirs.Get<Health>().MaxHealth, health(kSword) + 2 * 50 + 1 + 7);
    // Only the 5 counts, twice for two levels, which makes 10. If the two damages were added, it
    // would be 16.
    EXPECT_EQ(theirs.Get<Shootable>().SkillDamage, 2 * 5);
    EXPECT_FLOAT_EQ(theirs.Get<Engine::Move>().SkillSpeed, 1.1f * 1.1f);
    // Each skill gives its level times the number of its effects, also where an effect is replaced
    // or aimed at another unit: 2, 4, 2, 1 and 1 make 10.
    EXPECT_EQ(skills.GetTotalSkill(theirs, kEnemy), 2 + 2 * 2 + 2 * 1 + 1 + 1);
    // The archer gains 9 from a skill in the swordsman's tree, because the effect follows its
    // target.
    EXPECT_EQ(Spawn(kArcher, kEnemy).Get<Health>().MaxHealth, health(kArcher) + 9);

    // Four upgrade levels for five skills: the fifth takes the level of the first.
    const Engine::Entity& mine = Spawn(kSword);
    // Three levels in the first skill give 150, and the fifth skill borrows the same three levels
    // for 21 more.
    EXPECT_EQ(mine.Get<Health>().MaxHealth, health(kSword) + 3 * 50 + 3 * 7);
    EXPECT_EQ(mine.Get<Shootable>().SkillDamage, 0);
    EXPECT_EQ(mine.Get<Engine::Move>().SkillSpeed, 1);
    // The second to fourth skills have no level and add nothing, so the total is 3 from the first
    // and 3 from the fifth.
    EXPECT_EQ(skills.GetTotalSkill(mine, kAlly), 3 + 3);

    // An enemy total of nothing leaves the miners as they are, though their effects are listed.
    const Engine::Entity& miner = *Units(kMiner, kEnemy).at(0);
    EXPECT_EQ(miner.Get<Engine::Mining>().bagGolds, level->GetCreatorConfig().mine.BagGold);
    EXPECT_EQ(miner.Get<Engine::Mining>().SkillDig, 1);
    EXPECT_EQ(skills.GetTotalSkill(miner, kEnemy), 0);
}

TEST_F(LevelViewTest, LevelsThatDifferAddEachTheirOwnAmountUpToTheHighest) {
    const auto blade = [](std::string_view amounts) {
        constexpr std::string_view kSkill = R"({{"Name": "", "Description": "", "Price": 0, "Max": 3,
            "Elements": [{{"Id": "damage", "Target": "Sword", "Amounts": {}}}]}})";
        return rt::Json::Array({rt::Json::Parse(fmt::format(kSkill, amounts))});
    };
    // A list of amounts has one entry for each level, and a unit gets the sum of those it has
    // reached. Two levels give 64, not twice the second amount.
    SetSwordSkills(blade("[40, 24, 8]"));
    SetStrategy(R"({"soldiers": [2], "skills": [0, 2]})");
    // A save that holds more levels than the skill has gets the highest.
    Upgrade(kSword, 0, 5);
    StartLevel(1);
    EXPECT_EQ(Spawn(kSword, kEnemy).Get<Shootable>().SkillDamage, 40 + 24);
    // Five levels were saved but the skill ends at three, so the sum stops at 72.
    EXPECT_EQ(Spawn(kSword).Get<Shootable>().SkillDamage, 40 + 24 + 8);

    // One amount for each level, or the table does not load.
    SetSwordSkills(blade("[40, 24]"));
    // The skill still has a maximum of 3 but just two amounts, and the mismatch is caught when the
    // table is built, not when a unit is spawned.
    EXPECT_THROW(Engine::DefaultSkillManager{}, rt::JsonError);
}

TEST_F(LevelViewTest, TheArmyIsInTheEnemysAreaOnlyWhileItAttacksTenPastTheCentre) {
    StartLevel(1);
    const float centre = level->centerPoint->position.x;
    const Engine::ILevelManager& flow = level->GetLevelManager();
    const int miners = static_cast<int>(Units(kMiner).size());
    // A little more than ten past the centre. The three others stand on the centre itself, so a
    // single unit far enough forward has to be sufficient.
    Spawn(kSword, kAlly, rt::Vec3{centre + 10.05f, 0});
    for (int count = 0; count < 3; ++count) Spawn(kSword, kAlly, rt::Vec3{centre, 0});
    // Stops the player's units so that they are still where they were placed when the next frame
    // judges their positions. It is repeated after the attack order, which would set them moving.
    const auto hold = [this] {
        for (EntityType type : {kSword, kMiner}) {
            for (Engine::Entity* unit : Units(type)) unit->Get<Engine::Move>().StopMoving();
        }
    };

    hold();
    RunFrames();
    EXPECT_EQ(flow.GetPopulationCount().AllyCount, miners + 4);
    // The foremost unit is far enough already, but the army has not been told to attack.
    EXPECT_FALSE(flow.GetEnemyPosition());

    level->Attack();
    hold();
    RunFrames();
    EXPECT_TRUE(flow.GetEnemyPosition());

    // With nobody left to judge by, the last answer stands.
    for (EntityType type : {kSword, kMiner}) {
        for (Engine::Entity* unit : Units(type)) unit->KillMe();
    }
    // The dead leave the count during these frames. With no units the question has no new answer,
    // and the true from the attack must remain.
    RunFrames(2);
    EXPECT_EQ(flow.GetPopulationCount().AllyCount, 0);
    EXPECT_TRUE(flow.GetEnemyPosition());
}

TEST_F(LevelViewTest, TheFifthRomanSpearmanJoinsThePhalanx) {
    Record::SetSelectedEmpire("roman");
    StartLevel(1);
    for (int count = 0; count < 5; ++count) Spawn(kSpear);
    const auto spearmen = Units(kSpear);
    // The fourth spearman is still without the bonus, so the fifth is the first to get it.
    EXPECT_TRUE(spearmen[3]->Get<Shootable>().DamageStats.empty());
    EXPECT_THAT(spearmen[4]->Get<Shootable>().DefenseStats, ElementsAre(testing::Pair("phalanx-1", 10)));
    // The empire was chosen for the player, and the enemy's spearman gets nothing from it.
    EXPECT_TRUE(Spawn(kSpear, kEnemy).Get<Shootable>().DamageStats.empty());
}

TEST_F(LevelViewTest, ATimedBoosterIsLengthenedByASecondUseAndCanBeUsedAgain) {
    float progress = 0;
    scene.BoosterProcess = [&](BoosterType, float value) { progress = value; };
    StartLevel(1);
    const auto& bow = Spawn(kArcher).Get<Shootable>();
    const auto& enemyBow = Spawn(kArcher, kEnemy).Get<Shootable>();

    level->ApplyBooster(BoosterType::kRainArrow);
    RunSeconds(8);
    // 8 s make 0.4, so one use lasts 20 s.
    EXPECT_NEAR(progress, 0.4, 0.01);
    EXPECT_EQ(bow.BoostSpeed, 3);
    EXPECT_EQ(enemyBow.BoostSpeed, 1);

    level->ApplyBooster(BoosterType::kRainArrow);
    RunFrames();
    // The second use makes the whole 40 s while the 8 s already spent stay spent, so progress
    // falls back to 8 / 40 = 0.2.
    EXPECT_NEAR(progress, 0.2, 0.01);
    // The 32 s that are left, and a little more. After the end progress rests at 1 and the bow is
    // back at its normal speed.
    RunSeconds(32.2f);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(bow.BoostSpeed, 1);

    level->ApplyBooster(BoosterType::kRainArrow);
    RunSeconds(10);
    // 10 s of 20 again: the earlier lengthening does not carry over to a new use.
    EXPECT_NEAR(progress, 0.5, 0.01);
}

TEST_F(LevelViewTest, InstantBoostersBringUnitsAndMendTheStatue) {
    StartLevel(1);
    auto& statue = level->AllyStatue->Get<Health>();
    statue.TakeDamage(statue.MaxHealth * 0.4f);
    using enum BoosterType;
    for (const BoosterType booster : {kAmbush, kHealer, kGoldenSpear, kGriffon, kStatueTurret}) {
        level->ApplyBooster(booster);
    }

    // The turret mends 30 % of the statue's health.
    EXPECT_NEAR(level->GetLevelManager().GetStatuePercentHealth(kAlly), 0.6 + 0.3, 1e-4);
    // The type is written out for the healer because, inside this function, the plain name means
    // the booster. Each of these three boosters brings one unit.
    for (const EntityType type : {EntityType::kHealer, kSpearLegend, kBoss}) EXPECT_THAT(Units(type), SizeIs(1));
    // Two miners, five swordsmen from the ambush, and the three single units. The turret adds no
    // soldier to the count.
    EXPECT_EQ(level->GetSoldierCount(), 2 + 5 + 3);
    ASSERT_THAT(Units(kSword), SizeIs(5));
    const auto spot = rt::Rect::Around(LevelGeometry::kAmbush, LevelGeometry::kAmbushSize);
    for (const Engine::Entity* unit : Units(kSword)) EXPECT_TRUE(spot.Contains(unit->GetPosition().XY()));
    // The units fight on for a while with no expectation at the end; the run itself has to go
    // through.
    RunSeconds(25);
}

TEST_F(LevelViewTest, AUnitThatCannotBeMadeIsNotCounted) {
    StartLevel(1);
    // Null is the answer when no unit could be made, and the count must stay at the two miners.
    EXPECT_EQ(level->GetLevelManager().CreateInstantNewSoldier(kCatapult, kAlly, "", {}, false), nullptr);
    EXPECT_EQ(level->GetSoldierCount(), 2);

    // The army is now full. The limit stops the player's minion but not the enemy's, which is
    // asked for in the same way.
    level->maxSoldier = 2;
    EXPECT_EQ(level->GetLevelManager().CreateInstantNewSoldier(kMinion, kAlly, "", {}, true), nullptr);
    EXPECT_NE(level->GetLevelManager().CreateInstantNewSoldier(kMinion, kEnemy, "", {}, true), nullptr);
}

TEST_F(LevelViewTest, DefeatBonusesServeOneMatch) {
    Resolve<BonusManager>().SetBonusMiner(3);
    Resolve<BonusManager>().SetBonusSpearman(2);
    StartLevel(1);
    // The two miners that every match here starts with, and three from the bonus.
    EXPECT_THAT(Units(kMiner), SizeIs(5));
    ASSERT_THAT(Units(kSpear), SizeIs(2));
    EXPECT_TRUE(Units(kSpear)[0]->IsSpecial);
    EXPECT_EQ(level->GetSoldierCount(), 7);

    // The first start used the bonuses up, so a second match has just its two miners.
    StartLevel(1);
    EXPECT_EQ(level->GetSoldierCount(), 2);
}

TEST_F(LevelViewTest, TowersAreMannedAsTheArmyRetreats) {
    StartLevel(1);
    for (int count = 0; count < 2; ++count) Spawn(kSword);
    // Gives the soldiers time to leave the base, so that the retreat has a way back for them to
    // go.
    RunSeconds(10);
    level->Retreat();
    RunSeconds(20);
    EXPECT_THAT(Units(kArcherTower), SizeIs(2));

    // A raider at the statue is shot from the towers.
    const rt::Ref<Engine::Entity> raider = Spawn(kSword, kEnemy, rt::Vec3{17, 2});
    level->EnemyAttack();
    // The towers are given a living target near the statue, and the wait ends when the raider is
    // dead.
    EXPECT_TRUE(RunUntil([&] { return !Engine::IsLiving(raider); }));

    // Twenty more soldiers pass the base, yet the towers stop at five archers. The number of
    // places is the limit, not the number who come back.
    for (int count = 0; count < 20; ++count) level->ByPassTheBaseWhenRetreat(Spawn(kSword), kAlly);
    EXPECT_THAT(Units(kArcherTower), SizeIs(5));
}

// Keeps the reward callback instead of calling it, so the test decides when the player has earned
// the soldiers. Showing the offer again without a callback leaves the stored one in place.
struct FakeAdSoldiers final : rt::Object, IAdSoldiers {
    RewardCallback reward;
    bool shown = false;

    void Show(RewardCallback callback) override {
        reward = std::move(callback);
        shown = true;
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
};

TEST_F(LevelViewTest, AdSoldiersAlsoStrengthenTheEnemyAndAreOfferedOnlyToASmallArmy) {
    StartLevel(1);
    FakeAdSoldiers offer;
    level->InitAdsSoldierButton(offer);
    // Five soldiers for the player bring two for the enemy.
    offer.reward(kSword, 5);
    RunSeconds(1);
    EXPECT_THAT(Units(kSword), SizeIs(5));
    EXPECT_THAT(Units(kSword, kEnemy), SizeIs(2));

    // The argument is a change, not a total. This one lifts the army to exactly 30, where the
    // offer goes away; at 29 it returns.
    level->UpdateSoldierCount(30 - level->GetSoldierCount());
    EXPECT_FALSE(offer.shown);
    level->UpdateSoldierCount(-1);
    EXPECT_TRUE(offer.shown);
}

TEST_F(LevelViewTest, ReinforcementsArriveInSingleFileAndEndARetreat) {
    SetStrategy(R"({"soldiers": [2], "reinforcements": [0, 3, 2]})");
    // The level does not change its own command here but asks the scene for defence, so the fake
    // scene has to pass the order back. Without this line the army would keep retreating.
    scene.DoDefense = [this] { level->Defense(); };
    StartLevel(1);
    level->Retreat();
    level->CallReinfocements();
    EXPECT_EQ(level->entityManager->ControlManager->Command, ControlCommand::kDefense);

    // The groups come one after the other: the three swordsmen are there after half a second,
    // while the two archers need up to a full second.
    RunSeconds(0.5f);
    EXPECT_THAT(Units(kSword), SizeIs(3));
    EXPECT_THAT(Units(kArcher), SizeIs(0));
    RunSeconds(0.5f);
    EXPECT_THAT(Units(kArcher), SizeIs(2));
}

TEST_F(LevelViewTest, AHugeArmyClosesItsRanksInFrontOfItsStatue) {
    StartLevel(1);
    level->EnemyDefense();
    // Far more units than usual, so that ranks at their normal distance would reach back to the
    // statue and have to be pushed together.
    for (int count = 0; count < 60; ++count) Spawn(kMinion, kEnemy);
    for (int count = 0; count < 8; ++count) Spawn(kArcher, kEnemy);
    const float front = level->enemyDefensePosition->position.x;
    const float statue = level->EnemyStatue->GetPosition().x;
    RunSeconds(40);

    for (const EntityType type : {kMinion, kArcher}) {
        for (const Engine::Entity* unit : Units(type, kEnemy)) {
            const float slot = unit->Get<Engine::Soldier>().DefensePosition.x;
            // On the enemy's side x grows towards its statue. A slot lies no further forward than
            // the defence line and stays at least 1.5 in front of the statue.
            EXPECT_GE(slot, front);
            EXPECT_LE(slot, statue - 1.5f) << rt::EnumName(type);
            // The units themselves may stand half a unit deeper than their slots, but not inside
            // the statue.
            EXPECT_LE(unit->GetPosition().x, statue - 1) << rt::EnumName(type);
        }
    }
}

TEST_F(LevelViewTest, BloodFlashesOnceInEachStretchOfDefending) {
    int flashes = 0;
    scene.BlinkBlood = [&] { ++flashes; };
    StartLevel(1);
    // Three calls are made up to the first check and give one flash. The one during the attack
    // gives none, and repeating the order to defend between the other two does not allow a second.
    level->BlinkBlood();
    level->Defense();
    level->BlinkBlood();
    level->Attack();
    level->BlinkBlood();
    EXPECT_EQ(flashes, 1);

    // Defending again after an attack opens a new stretch, which has a flash of its own.
    level->Defense();
    level->BlinkBlood();
    EXPECT_EQ(flashes, 2);
}

TEST_F(LevelViewTest, TheFirstStatueToFallDecidesTheMatch) {
    StartLevel(1);
    level->EnemyStatue->KillMe();
    RunSeconds(0.2f);
    // The player's statue falls 0.2 s after the enemy's, before the result has had its time to be
    // reported.
    level->AllyStatue->KillMe();
    RunSeconds(6);
    // Healing the fallen statue must not reopen the match either. The list holds one entry, true
    // for the win, in spite of the second fall.
    level->GiveStatueHealth(kEnemy, 30);
    EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace Tolvane
