/*
 * Checks what a player owns and has reached: coins, gems, levels, upgrades, boosters and empires.
 * Tests change a service and then compare the JSON text it has written, or plant a text in the
 * store and restart the services so that they load it. Whole records are compared as text, so the
 * names and the order of their members are part of what is kept stable. Record is used through
 * static calls and works on the same stores and services.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "runtime/storage/Preferences.hpp"
#include "support/FoundationTest.hpp"

namespace Tolvane {
namespace {

using testing::HasSubstr;

using PlayerTest = FoundationTest;

// Reads the enciphered store directly, past the services, so a change that was only made in memory
// does not show up here.
std::string Saved(std::string_view key) { return rt::Preferences::Enciphered().GetString(key); }
// Services read their records when they start, so a planted text takes effect only after
// RestartServices.
void Plant(std::string_view key, std::string_view text) { rt::Preferences::Enciphered().SetString(key, text); }

TEST_F(PlayerTest, ProgressIsSavedAtOnceAndSurvivesARestart) {
    // This is a first start: the fixture has already brought the services up, which wrote the
    // record with its 5000 starting coins and counted session 1.
    EXPECT_EQ(Saved("store_manager"),
              R"({"Coins":5000,"Gems":0,"NoAds":false,"Session":1,"IsHadRating":false,"IsHadLike":false})");
    Resolve<StoreManager>().AddGems(7);
    Resolve<StoreManager>().SetNoAds(true);
    Resolve<LevelStoreManager>().FinishLevel(1);
    // The second argument is the position of the skill, so 2 raises the third of the four numbers
    // and gives [0,0,1,0].
    Resolve<UpgradeManager>().UpgradeSkill(EntityType::kSword, 2);
    Resolve<BoosterStoreManager>().AddBooster(BoosterType::kAmbush);
    EXPECT_EQ(Saved("level_manager"), R"({"LastLevel":2})");
    EXPECT_EQ(Saved("upgrade_manager"), R"({"SkillList":{"Sword":[0,0,1,0]}})");
    EXPECT_EQ(Saved("booster_manager"), R"({"BoosterList":{"Ambush":1}})");

    // A restart loads the records again and counts one more session, hence 2 below.
    RestartServices();
    EXPECT_EQ(Resolve<StoreManager>().GetSession(), 2);
    EXPECT_EQ(Resolve<StoreManager>().GetGems(), 7);
    EXPECT_TRUE(Resolve<StoreManager>().GetNoAds());
    EXPECT_EQ(Resolve<LevelStoreManager>().GetLastLevel(), 2);
    EXPECT_FALSE(Resolve<LevelStoreManager>().GetHadWiner());
    EXPECT_EQ(Resolve<UpgradeManager>().GetTotalSkill(EntityType::kSword), 1);
    EXPECT_EQ(Resolve<BoosterStoreManager>().GetBoosterValue(BoosterType::kAmbush), 1);
}

TEST_F(PlayerTest, RisesAboveTheCapAreIgnoredAndOnlyChangesNotify) {
    auto& wallet = Resolve<StoreManager>();
    // The amount of this package is the largest rise accepted in one step. It limits the step and
    // not the balance.
    const int cap = wallet.GetCoinsPackage(5).Amount;
    std::vector<int> notices;
    wallet.SetOnCoinsChanged(StoreDialog::kDialogCoins, [&](int coins) { notices.push_back(coins); });
    wallet.SetOnCoinsChanged(StoreDialog::kDialogUpgrade, [](int) { FAIL(); });
    // Each dialog has one listener, and a null takes it away. The failing listener must be gone
    // without disturbing the one of the coins dialog.
    wallet.SetOnCoinsChanged(StoreDialog::kDialogUpgrade, nullptr);

    // From 100, the second 100 is no change, 101 + cap is a rise of cap + 1 and is ignored, and
    // 100 + cap is a rise of exactly the cap and is taken. Falls are not limited, even below zero.
    // From -5 to INT_MAX the rise no longer fits an int, so the comparison must not wrap round and
    // let it through.
    for (const int coins : {100, 100, 101 + cap, 100 + cap, -5, INT_MAX}) wallet.SetCoins(coins);
    EXPECT_THAT(notices, testing::ElementsAre(100, 100 + cap, -5));
}

TEST_F(PlayerTest, AFailingListenerDoesNotKeepTheAmountFromBeingSaved) {
    Resolve<StoreManager>().SetOnGemChanged(StoreDialog::kDialogGems, [](int) { throw std::runtime_error("label"); });
    Resolve<StoreManager>().SetGems(5);
    // The exception of the listener is caught and reported as a fault instead of reaching the
    // caller of SetGems.
    EXPECT_EQ(rt::TakeFaults().size(), 1u);
    EXPECT_THAT(Saved("store_manager"), HasSubstr(R"("Gems":5)"));
}

TEST_F(PlayerTest, TheCatalogueMustHaveCoinAndGemPackages) {
    const std::string gems = R"({"type":"gems","elements":[{"amount":5}]})";
    const auto read = [](const std::string& shops) { IAPConfig::Read(rt::Json::Parse("{\"shops\":[" + shops + "]}")); };
    EXPECT_NO_THROW(read(gems + R"(,{"type":"coins","elements":[{}]})"));
    // Each ending lacks usable coin packages in its own way: no shop at all, a shop with no
    // elements, and a type that differs only in case. One element without any members is enough to
    // be accepted.
    for (const char* other : {"", R"(,{"type":"coins","elements":[]})", R"(,{"type":"Coins","elements":[{}]})"}) {
        EXPECT_THROW(read(gems + other), rt::JsonError) << other;
    }
    EXPECT_TRUE(Resolve<StoreManager>().TryGetBundlePackage(1));
    // Asking for a bundle that does not exist gives an empty answer, while a bad position among
    // the gem packages throws.
    EXPECT_FALSE(Resolve<StoreManager>().TryGetBundlePackage(2));
    EXPECT_THROW(Resolve<StoreManager>().GetGemsPackage(-1), std::out_of_range);
}

TEST_F(PlayerTest, LevelsStayInRangeAndSetTheirCostAndBackground) {
    auto& levels = Resolve<LevelStoreManager>();
    // Levels are held between 1 and 120. The cost rises in steps: level 5 still costs 100 and
    // level 6 costs 200, level 30 costs 400 and level 31 costs 500. The six backgrounds repeat, so
    // level 31 is back at 1 and level 120 gets 6.
    const struct {
        int wanted, level, cost, background;
    } cases[] = {{0, 1, 100, 1},   {5, 5, 100, 5},   {6, 6, 200, 6},
                 {30, 30, 400, 6}, {31, 31, 500, 1}, {121, 120, 500, 6}};
    for (const auto& [wanted, level, cost, background] : cases) {
        levels.Setlevel(wanted);
        EXPECT_EQ(levels.GetLastLevel(), level);
        EXPECT_EQ(levels.GetLevelCost(), cost) << level;
        EXPECT_EQ(levels.GetBackgroundIndex(), background) << level;
    }
    // Winning the last level does not lead past it, and winning an earlier one again does not set
    // the progress back.
    for (const int won : {120, 3}) {
        levels.FinishLevel(won);
        EXPECT_EQ(levels.GetLastLevel(), 120);
    }
    EXPECT_EQ(levels.GetBonusCoins(true), 1400);
    EXPECT_EQ(levels.GetBonusCoins(false), 0);
}

TEST_F(PlayerTest, TheRomanVariantHasItsOwnUpgrades) {
    auto& upgrades = Resolve<UpgradeManager>();
    // Skills are numbered from 0 to 3. The refused call must not leave an empty entry for the
    // archer behind either, since the list is expected to be empty further down.
    EXPECT_THROW(upgrades.UpgradeSkill(EntityType::kArcher, 4), std::out_of_range);
    // The flag is read at the time of the call, so one service switches between two records. It is
    // put back before the base upgrades are read.
    Record::SetRoman(true);
    upgrades.UpgradeSkill(EntityType::kArcher, 0);
    Record::SetRoman(false);
    EXPECT_TRUE(upgrades.GetSkills().empty());
    EXPECT_EQ(Saved("roman_upgrade_manager"), R"({"SkillList":{"Archer":[1,0,0,0]}})");
}

TEST_F(PlayerTest, BoostersNeverGoBelowZeroAndALentOneIsTakenBackOnce) {
    auto& boosters = Resolve<BoosterStoreManager>();
    // Nothing is there to take, so nothing is written either.
    boosters.TakeBooster(BoosterType::kAmbush);
    EXPECT_EQ(Saved("booster_manager"), "");

    boosters.AddBooster(BoosterType::kAmbush);
    boosters.AddBooster(BoosterType::kAmbush);
    // Marks a booster as lent. The first TakeBackLentBooster removes one of the two and settles
    // the mark, so the second finds nothing to take back.
    Record::SetTutorial2BoosterAmbushRetrack(3);
    Record::TakeBackLentBooster();
    Record::TakeBackLentBooster();
    EXPECT_EQ(boosters.GetBoosterValue(BoosterType::kAmbush), 1);

    boosters.TakeBooster(BoosterType::kAmbush);
    boosters.TakeBooster(BoosterType::kAmbush);
    // The entry stays with a count of 0 and is not removed.
    EXPECT_EQ(Saved("booster_manager"), R"({"BoosterList":{"Ambush":0}})");
}

TEST_F(PlayerTest, IncompleteRecordsReadAsEmptyAndBrokenOnesStartAsNewWithACopyKept) {
    // Valid JSON without the expected members is not a broken record: it loads with empty values
    // and does not get what a new player gets. That is why the coins below are 0 and not 5000.
    for (const char* key : {"level_manager", "upgrade_manager", "booster_manager"}) Plant(key, R"({"other":1})");
    Plant("store_manager", R"({"Session":1000})");
    RestartServices();
    EXPECT_EQ(Resolve<LevelStoreManager>().GetLastLevel(), 1);
    EXPECT_TRUE(Resolve<UpgradeManager>().GetSkills().empty());
    EXPECT_TRUE(Resolve<BoosterStoreManager>().GetBoosters().empty());
    EXPECT_EQ(Resolve<StoreManager>().GetCoins(), 0);
    // A restart normally adds a session, but a count of 1000 stays as it is.
    EXPECT_EQ(Resolve<StoreManager>().GetSession(), 1000);

    // The closing brace is missing, so this text cannot be read at all and the wallet starts as
    // new, with 5000 coins.
    Plant("store_manager", R"({"Coins":12)");
    RestartServices();
    EXPECT_EQ(Resolve<StoreManager>().GetCoins(), 5000);
    // Not a first start: the launcher opens the menu, not the tutorial battle.
    EXPECT_EQ(Resolve<StoreManager>().GetSession(), 2);
    // Exactly one copy is expected, so the readable records planted above must not have been kept
    // as unreadable.
    EXPECT_THAT(
        rt::Preferences::GetKeptFiles(),
        testing::ElementsAre(testing::AllOf(testing::Field(&rt::KeptFile::entry, "store_manager"),
                                            testing::Field(&rt::KeptFile::keptAs, "enciphered.db.unreadable-1"))));
    EXPECT_TRUE(WasLogged("store_manager"));
}

TEST_F(PlayerTest, EmpiresBeyondTheBaseAndTheRomanOneAreLockedUntilUnlocked) {
    Record::SetSelectedEmpire("");
    EXPECT_EQ(Record::GetSelectedEmpire(), "base");
    // The Roman empire is open without ever having been unlocked, just as the base is.
    for (const char* open : {"", "base", "roman"}) EXPECT_TRUE(Record::IsEmpireUnlocked(open)) << open;
    EXPECT_FALSE(Record::IsEmpireUnlocked("north"));
    Record::UnlockEmpire("north");
    // The key is made from the name of the empire, so unlocking one leaves the others locked.
    EXPECT_EQ(rt::Preferences::Plain().GetInt("north-empire-unlocked"), 1);
    EXPECT_TRUE(Record::IsEmpireUnlocked("north"));
    EXPECT_FALSE(Record::IsEmpireUnlocked("south"));
}

}  // namespace
}  // namespace Tolvane
