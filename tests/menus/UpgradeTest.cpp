/*
 * Works the upgrade screen from the menu: buying a level, waiting for it, skipping the wait, and
 * the texts and looks that follow the levels. Coins are paid at the purchase, but the level in
 * UpgradeManager rises only when the wait ends or is skipped, so the tests check the two
 * separately. Waits lie in a queue of at most two, saved as JSON in the plain preferences, which
 * outlives both the screen and a restart of the game. Tests plant a queue by writing that record
 * before a restart, and pass the time by moving the wall clock.
 */
#include "analytics/events/Track.hpp"
#include "dialogs/DialogCustom.hpp"
#include "dialogs/kit/Kit.hpp"
#include "dialogs/spotlight/Tutorial.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "menus/MenuTest.hpp"
#include "menus/empire/DialogEmpire.hpp"
#include "menus/upgrade/ButtonSkill.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "menus/upgrade/EntityUpgrade.hpp"
#include "menus/upgrade/TabSystem.hpp"
#include "menus/upgrade/UpgradeControl.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/storage/Preferences.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

class UpgradeTest : public MenuTest {
protected:
    // GoogleTest runs the constructor before SetUp and the test body, so each body starts in the
    // quiet menu.
    UpgradeTest() { OpenQuietMenu(); }

    // Saved preferences survive the restart. To plant a queue, write the record first, call this,
    // then open the upgrades; take references to a screen only afterwards, since the game is built
    // anew.
    void ReopenQuietMenu() {
        RestartGame();
        RunSeconds(0.6f);
        for (DialogBase* popUp : Menu().GetPopUps()) popUp->HideImmediately();
        RunFrames(2);
    }

    // The reference belongs to the menu's current screen. Closing that screen, by its Back button
    // or through the empires, empties Menu().dialogUpgrade, and the reference must not be used
    // after that.
    DialogUpgrade& OpenUpgrades() {
        Click("UpgradeTab");
        RunSeconds(0.5f);
        return *Menu().dialogUpgrade;
    }

    // Reads the level that has been reached; a level still waiting in the queue does not count. An
    // index outside the skill list throws.
    static int LevelOf(EntityType type, int index) {
        return Resolve<UpgradeManager>().GetSkillLevels(type).at(static_cast<std::size_t>(index));
    }

    // Raises levels directly in the manager, with no coins, no queue and no wait, and does not
    // stop at a skill's highest level.
    static void Raise(EntityType type, int index, int levels) {
        for (int level = 0; level < levels; ++level) Resolve<UpgradeManager>().UpgradeSkill(type, index);
    }

    // Parses the stored text afresh on each call, so it proves what was written to the preferences
    // and not what the screen holds in memory.
    static std::vector<UpgradeTimingInfo> Saved() {
        return rt::ParseJson<std::vector<UpgradeTimingInfo>>(
            rt::Preferences::Plain().GetString(UpgradeControl::upgradeInfoPrefKey), "test");
    }

    static bool IsShown(const rt::Ref<rt::ui::Box>& panel) { return panel->GetNode().IsActive(); }

    // Searches the list the screen uses at the moment, which depends on the chosen empire, and
    // throws when no card has that type.
    static EntityUpgrade& Card(const DialogUpgrade& screen, EntityType type) {
        for (const auto& card : screen.Entities()) {
            if (card->GetEntityType() == type) return *card;
        }
        throw std::runtime_error("no card");
    }
};

TEST_F(UpgradeTest, PricesWaitsAndCountdownsFollowTheLevels) {
    const Engine::DefaultSkillManager skills;
    auto& upgrades = Resolve<UpgradeManager>();
    const int price = skills.GetEntitySkill(EntityType::kSword)->Skills.at(1).Price;
    EXPECT_EQ(DialogUpgrade::GetUpgradeCost(skills, upgrades, EntityType::kSword, 1), price);
    Raise(EntityType::kSword, 1, 3);
    // Three levels on top of the base price add 1500 coins.
    EXPECT_EQ(DialogUpgrade::GetUpgradeCost(skills, upgrades, EntityType::kSword, 1), price + 1500);

    // The argument is the level already reached, and the wait is two minutes for each level up to
    // the next: level 0 gives 1 × 120 s, level 9 gives 10 × 120 = 1200 s.
    EXPECT_FLOAT_EQ(UpgradeControl::GetUpgradeHours(0) * 3600, 120);
    EXPECT_FLOAT_EQ(UpgradeControl::GetUpgradeHours(1) * 3600, 240);
    EXPECT_FLOAT_EQ(UpgradeControl::GetUpgradeHours(9) * 3600, 1200);

    // Parts are not padded, leading parts that are zero are left out, and fractions of a second
    // are cut. So 3605 s is 1 h, 0 min, 5 s and reads 1:0:5s, 243 s is 4 × 60 + 3, and 0.4 s reads
    // 0s.
    for (const auto& [seconds, text] : {std::pair{3605.0, "1:0:5s"}, {243.0, "4:3s"}, {42.0, "42s"}, {0.4, "0s"}}) {
        EXPECT_EQ(UpgradeControl::ConvertTimeSpanToString(rt::TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST_F(UpgradeTest, ABoughtLevelWaitsInTheSavedQueueUntilItIsSkipped) {
    DialogUpgrade& screen = OpenUpgrades();
    ASSERT_EQ(screen.EntityChoice(), EntityType::kStatue);
    Click("Upgrade", screen.GetNode());
    RunFrames(2);

    // The price is gone at once, while the level stays at 0 until the wait is over.
    EXPECT_EQ(Wallet().GetCoins(), 5000 - 600);
    EXPECT_EQ(LevelOf(EntityType::kStatue, 0), 0);
    const std::vector<UpgradeTimingInfo> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].entityType, EntityType::kStatue);
    EXPECT_EQ(saved[0].currentLevel, 0);
    EXPECT_NEAR((saved[0].endTime - saved[0].startTime).TotalSeconds(), 120, 0.01);
    // The label reads 121 seconds for a wait of 120, because the chosen skill shows one second
    // more than is left.
    EXPECT_EQ(TextOf("Time", screen.upgradeControl->timingPanel->GetNode()), "2:1s");

    Click("SkipFree", screen.GetNode());
    RunFrames(2);
    // The skip raises the level, empties the saved queue and costs no coins beyond the 600 already
    // paid.
    EXPECT_EQ(LevelOf(EntityType::kStatue, 0), 1);
    EXPECT_TRUE(Saved().empty());
    EXPECT_FALSE(IsShown(screen.upgradeControl->timingPanel));
    EXPECT_EQ(TextOf("SkillLevel", screen.GetNode()), "Level 1");
    EXPECT_EQ(Wallet().GetCoins(), 5000 - 600);
    EXPECT_EQ(std::ranges::count(SentNames(), Track::Conversion::UpgradeCharacter), 1);
}

TEST_F(UpgradeTest, CoinsGoOnlyForWhatTheQueueTakes) {
    DialogUpgrade& screen = OpenUpgrades();
    screen.OnUpgradeButtonClicked();
    const int afterOne = Wallet().GetCoins();
    // Pressed again while the same skill is on its way: the panel covers the button, and nothing is paid either way.
    screen.OnUpgradeButtonClicked();
    EXPECT_EQ(Wallet().GetCoins(), afterOne);

    // Another skill of the same unit takes the second place in the queue, and it is paid for.
    screen.OnSkillClicked(EntityType::kStatue, 1, {});
    screen.OnUpgradeButtonClicked();
    const int afterTwo = Wallet().GetCoins();
    EXPECT_LT(afterTwo, afterOne);

    // With two waits running, a third skill shows the full-queue panel, and pressing buy neither
    // pays nor queues.
    screen.OnSkillClicked(EntityType::kStatue, 2, {});
    EXPECT_TRUE(IsShown(screen.upgradeControl->fullQueuePanel));
    screen.OnUpgradeButtonClicked();
    EXPECT_EQ(Wallet().GetCoins(), afterTwo);
    EXPECT_EQ(Saved().size(), 2u);

    // The queue is still full, but a skill that is itself waiting shows its countdown in place of
    // the full-queue notice.
    screen.OnSkillClicked(EntityType::kStatue, 1, {});
    EXPECT_TRUE(IsShown(screen.upgradeControl->timingPanel));
    EXPECT_FALSE(IsShown(screen.upgradeControl->fullQueuePanel));
}

TEST_F(UpgradeTest, PressesShortOfCoinsPayNothingYetCountTowardsTheTapConversions) {
    DialogUpgrade& screen = OpenUpgrades();
    Wallet().SetCoins(599);  // The statue's first skill costs 600.
    // Each press counts towards the tap conversion although none of them buys. Ten presses send
    // the ten-tap event once and stay short of the twenty-tap one.
    for (int press = 0; press < 10; ++press) screen.OnUpgradeButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(Wallet().GetCoins(), 599);
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(std::ranges::count(SentNames(), "conversion_tap_upgrade_10_times"), 1);
    EXPECT_EQ(std::ranges::count(SentNames(), "conversion_tap_upgrade_20_times"), 0);
    EXPECT_EQ(TextOf("Description", Visible("DialogNotEnough")), rt::Localize("not_enough_coins").Resolve());
}

TEST_F(UpgradeTest, TheWayToSkipFollowsTheTimeLeft) {
    // From level 9 the next level takes 10 × 120 s, or 20 minutes, long enough to be skipped for
    // gems and priced at 20.
    Raise(EntityType::kArcher, 1, 9);
    DialogUpgrade& screen = OpenUpgrades();
    Wallet().SetCoins(100000);
    screen.OnSkillClicked(EntityType::kArcher, 1, {});
    screen.OnUpgradeButtonClicked();
    UpgradeControl& queue = *screen.upgradeControl;
    EXPECT_TRUE(IsShown(queue.skipByGemsPanel));
    EXPECT_EQ(queue.GetGemsSkipCost(), 20);

    // The chosen skill shows a second more than is left.
    rt::GetClock().SkipWallClock(20 * 60 - 629);
    // Choosing the skill again brings the panels up to date with the moved clock. 1200 - 571
    // leaves 629 s: 10 gems, and a label of 630 s, or 10:30.
    screen.OnSkillClicked(EntityType::kArcher, 1, {});
    EXPECT_EQ(queue.GetGemsSkipCost(), 10);
    EXPECT_EQ(TextOf("Time", queue.timingPanel->GetNode()), "10:30s");

    // Leaves 599 s. Just under ten minutes the skip by gems gives way to the skip by an ad.
    rt::GetClock().SkipWallClock(30);
    screen.OnSkillClicked(EntityType::kArcher, 1, {});
    EXPECT_TRUE(IsShown(queue.skipByAdsPanel));
    EXPECT_FALSE(IsShown(queue.skipByGemsPanel));

    // Gems are not enough: a notice, and nothing changes.
    Wallet().SetGems(5);
    // Turns the clock back a minute, to 659 s left, so that the skip costs gems again and more
    // than the 5 in the wallet.
    rt::GetClock().SkipWallClock(-60);
    screen.OnSkillClicked(EntityType::kArcher, 1, {});
    queue.OnSkipByGemButtonClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Wallet().GetGems(), 5);
    EXPECT_EQ(LevelOf(EntityType::kArcher, 1), 9);
    EXPECT_NE(FindVisible("DialogNotEnough"), nullptr);
}

TEST_F(UpgradeTest, AnAdSkipThatOutlivesItsScreenStillRaisesTheSkillOnce) {
    // At level 2 the next level costs 1600 coins and takes 3 × 120 s, and the screen offers the
    // skip by an ad.
    Raise(EntityType::kStatue, 0, 2);
    DialogUpgrade& screen = OpenUpgrades();
    Click("Upgrade", screen.GetNode());
    RunFrames(2);
    Click("SkipByAds", screen.GetNode());
    ASSERT_TRUE(RunUntil([] { return FindVisible("HouseAd", rt::PersistentRoot()) != nullptr; }));
    // The ad sits under the persistent root and survives its screen. The reference to the screen
    // is dead from here on, so the checks go through the manager, the saved queue and the wallet.
    screen.GetNode().Destroy();
    RunSeconds(5.5f);
    Click("Close", Visible("HouseAd", rt::PersistentRoot()));
    RunSeconds(3);

    // Exactly one level above the two raised at the start: neither lost with the screen nor
    // applied twice.
    EXPECT_EQ(LevelOf(EntityType::kStatue, 0), 3);
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Wallet().GetCoins(), 5000 - 1600);
}

TEST_F(UpgradeTest, AWaitThatEndedWhileNoScreenRanIsAppliedQuietly) {
    std::vector<UpgradeTimingInfo> saved{{EntityType::kSword, 1, 0, 0.01f}, {EntityType::kArcher, 0, 0, 1.0f}};
    // Puts the sword's end a minute into the past, while the archer's wait still runs. Only the
    // sword's may be applied and removed.
    saved[0].endTime = rt::DateTime::Now() - rt::TimeSpan::FromMinutes(1);
    rt::Preferences::Plain().SetString(UpgradeControl::upgradeInfoPrefKey, rt::DumpJson(saved));
    ReopenQuietMenu();
    OpenUpgrades();

    EXPECT_EQ(LevelOf(EntityType::kSword, 1), 1);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].entityType, EntityType::kArcher);
    // A level applied from an old wait sends no conversion, unlike one that the player skips to.
    EXPECT_EQ(std::ranges::count(SentNames(), Track::Conversion::UpgradeCharacter), 0);
}

TEST_F(UpgradeTest, ADamagedQueueLeavesTheScreenUsable) {
    rt::Preferences::Plain().SetString(UpgradeControl::upgradeInfoPrefKey, "{not a list");
    ReopenQuietMenu();
    DialogUpgrade& screen = OpenUpgrades();
    screen.OnUpgradeButtonClicked();
    // The text that does not parse counts as an empty queue, and the purchase replaces it with a
    // valid list of one.
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(UpgradeTest, AQueuedUpgradeOfASkillThatNoUnitHasIsDroppedAndTheRestIsApplied) {
    // Skills -1 and 4 do not exist, and the zero waits are over by the time the queue is read. The
    // valid entry stands between the two bad ones, so dropping a neighbour must not make the queue
    // skip it.
    std::vector<UpgradeTimingInfo> saved{
        {EntityType::kSword, -1, 0, 0}, {EntityType::kSword, 1, 0, 0}, {EntityType::kArcher, 4, 0, 0}};
    rt::Preferences::Plain().SetString(UpgradeControl::upgradeInfoPrefKey, rt::DumpJson(saved));
    ReopenQuietMenu();
    OpenUpgrades();
    EXPECT_EQ(LevelOf(EntityType::kSword, 1), 1);
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(WasLogged(R"(The saved record "upgrade_info" holds 2 upgrades of skills that no unit has)"));
}

TEST_F(UpgradeTest, AWaitRunsOutWhileTheScreenIsAnotherTab) {
    DialogUpgrade& screen = OpenUpgrades();
    screen.OnUpgradeButtonClicked();
    // Changing the tab keeps the screen alive, so the reference is still good at the end of the
    // test. The 125 s then pass the 120 s wait while another tab is shown.
    Click("BattleTab");
    RunSeconds(1.5f);
    rt::GetClock().SkipWallClock(125);
    Click("UpgradeTab");
    RunSeconds(1.5f);

    EXPECT_EQ(LevelOf(EntityType::kStatue, 0), 1);
    // The card's button must have caught up too, not just the manager: it shows level 1 and no
    // longer counts as upgrading.
    EXPECT_EQ(Card(screen, EntityType::kStatue).buttons.at(0)->GetSkill(), 1);
    EXPECT_FALSE(Card(screen, EntityType::kStatue).buttons.at(0)->IsUpgrading());
}

TEST_F(UpgradeTest, CardsShowTheirLooksAndLocks) {
    Resolve<LevelStoreManager>().Setlevel(5);
    DialogUpgrade& screen = OpenUpgrades();
    const auto& unlocks = Resolve<LevelStoreManager>().GetLevelsUnlock();
    const auto& cards = screen.Entities();
    // The first card has no entry among the unlock levels, so card n looks at entry n - 1. It is
    // locked while the player's level, here 5, lies below that entry.
    for (std::size_t card = 1; card < cards.size(); ++card) {
        EXPECT_EQ(cards[card]->GetIsLock(), 5 < unlocks[card - 1]) << card;
    }
    EXPECT_EQ(TextOf("Text", Card(screen, EntityType::kSpear).unlockPanel->GetNode()), "Unlock in level 10");
    // A locked card shows no red dot on any skill, while the unlocked miner does.
    for (const auto& button : Card(screen, EntityType::kSpear).buttons) EXPECT_FALSE(IsShown(button->redDot));
    EXPECT_TRUE(IsShown(Card(screen, EntityType::kMiner).buttons.at(0)->redDot));

    EntityUpgrade& sword = Card(screen, EntityType::kSword);
    // The look follows the sum of the unit's levels: up to 10 it stays Level0, 11 brings Level1
    // and 45 gives Level3. The statue keeps Level0 whatever the sum.
    for (const auto& [total, skin] : {std::pair{0, "Level0"}, {10, "Level0"}, {11, "Level1"}, {45, "Level3"}}) {
        sword.SetSkin(total);
        EXPECT_EQ(sword.GetSkinName(), skin) << total;
    }
    EntityUpgrade& statue = Card(screen, EntityType::kStatue);
    statue.SetSkin(45);
    EXPECT_EQ(statue.GetSkinName(), "Level0");
}

TEST_F(UpgradeTest, ASkillAtItsHighestLevelCannotBeBought) {
    const Engine::DefaultSkillManager skills;
    const int highest = skills.GetEntitySkill(EntityType::kCatapult)->Skills.at(0).Max;
    // Raised before the screen opens, so the screen finds the skill at its highest level from the
    // start.
    Raise(EntityType::kMiner, 2, skills.GetEntitySkill(EntityType::kMiner)->Skills.at(2).Max);
    DialogUpgrade& screen = OpenUpgrades();
    ASSERT_GT(highest, 0);

    screen.OnSkillClicked(EntityType::kMiner, 2, {});
    EXPECT_FALSE(screen.upgradeButton->interactable);
    EXPECT_TRUE(IsShown(screen.SkillMax));
    EXPECT_FALSE(IsShown(screen.SkillPrice));
    const int coins = Wallet().GetCoins();
    // Calls the handler past the disabled button: the handler itself has to refuse as well, or
    // coins would be paid for a level that does not exist.
    screen.OnUpgradeButtonClicked();
    EXPECT_EQ(Wallet().GetCoins(), coins);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(UpgradeTest, TextsOfTheChosenSkillHoldTheirNumbers) {
    DialogUpgrade& screen = OpenUpgrades();
    // The bonus names what the next level adds, here 180 and 6%. The description gives the total
    // so far, so after two levels it holds 360 and 12.
    EXPECT_EQ(screen.GetBonus(EntityType::kSword, 0).Resolve(), " +180\n +6%");
    EXPECT_EQ(screen.GetBonus(EntityType::kMiner, 1).Resolve(), " +10%");
    EXPECT_EQ(screen.GetBonus(EntityType::kSword, 2).Resolve(), " -100ms");
    // Before its first level a skill tells what that level brings.
    EXPECT_EQ(screen.GetDescription(EntityType::kSword, 0).Resolve(),
              rt::Localize("upgrade_first_level", rt::Localize("skill_sword_helmet_description", 180, 6)).Resolve());
    Raise(EntityType::kSword, 0, 2);
    EXPECT_EQ(screen.GetDescription(EntityType::kSword, 0).Resolve(),
              rt::Localize("skill_sword_helmet_description", 360, 12).Resolve());

    // The blade's levels differ: the description sums those reached and the bonus names the next one's.
    const auto blade = [&screen] {
        return screen.GetDescription(EntityType::kSword, 1).Resolve() + "|" +
               screen.GetBonus(EntityType::kSword, 1).Resolve();
    };
    const auto bladeText = [](int damage) { return rt::Localize("skill_sword_sword_description", damage); };
    // The blade's three levels bring 24, 40 and 8. The sums are therefore 24, then 64, then 72,
    // and the bonus runs one step ahead of them.
    EXPECT_EQ(blade(), rt::Localize("upgrade_first_level", bladeText(24)).Resolve() + "| +24");
    Raise(EntityType::kSword, 1, 1);
    EXPECT_EQ(blade(), bladeText(24).Resolve() + "| +40");
    Raise(EntityType::kSword, 1, 1);
    EXPECT_EQ(blade(), bladeText(64).Resolve() + "| +8");
    // A save that holds more levels than the skill has shows the highest, as the battle gives it.
    Raise(EntityType::kSword, 1, 3);
    EXPECT_EQ(screen.GetDescription(EntityType::kSword, 1).Resolve(), bladeText(72).Resolve());
    Raise(EntityType::kSword, 0, 3);
    EXPECT_EQ(screen.GetDescription(EntityType::kSword, 0).Resolve(),
              rt::Localize("skill_sword_helmet_description", 540, 18).Resolve());

    // Every skill's texts at every level, from none to the highest, where the bonus is hidden.
    const Engine::DefaultSkillManager skills;
    for (const EntityType type : DialogUpgrade::CardTypes()) {
        const auto count = Card(screen, type).buttons.size();
        for (int index = 0; index < static_cast<int>(count); ++index) {
            const int highest = skills.GetEntitySkill(type)->Skills.at(static_cast<std::size_t>(index)).Max;
            // The highest level itself is checked too, without a bonus since no next level exists.
            // One more raise then ends the loop.
            for (; LevelOf(type, index) <= highest; Raise(type, index, 1)) {
                const bool hasBonus = LevelOf(type, index) < highest;
                const std::string text =
                    (screen.GetDescription(type, index) + (hasBonus ? screen.GetBonus(type, index) : rt::LocalText{}))
                        .Resolve();
                // A brace would be a placeholder that was not filled in, and an underscore a text
                // key that was not translated. The checks below it look for values that came out
                // as zero.
                EXPECT_EQ(text.find_first_of("{_"), std::string::npos) << text;
                EXPECT_EQ(text.find(" 0 "), std::string::npos) << text;
                EXPECT_EQ(text.find(" 0%"), std::string::npos) << text;
                EXPECT_EQ(text.find(" +0"), std::string::npos) << text;
            }
        }
    }
}

TEST_F(UpgradeTest, TheTabReachesANewScreenAfterTheOldOneHasClosed) {
    DialogUpgrade& first = OpenUpgrades();
    Click("Back", first.GetNode());
    RunSeconds(0.5f);
    // Back does away with the screen, and the menu's reference empties with it. The next click on
    // the tab has to build a new screen, and the first reference is no longer usable.
    EXPECT_FALSE(Menu().dialogUpgrade);
    EXPECT_NE(FindVisible("Boosters"), nullptr);

    DialogUpgrade& second = OpenUpgrades();
    Click("Upgrade", second.GetNode());
    EXPECT_EQ(Wallet().GetCoins(), 5000 - 600);
    // Going to the shop and back must bring the same second screen up again.
    Click("ShopTab");
    Click("UpgradeTab");
    RunFrames(2);
    EXPECT_TRUE(second.GetNode().IsActive());
}

TEST_F(UpgradeTest, AfterTheEmpiresANewScreenIsTheTab) {
    // Held as a Ref because it turns empty once its screen is gone, which the test checks; a plain
    // reference could not be asked.
    const rt::Ref<DialogUpgrade> old = OpenUpgrades();
    Click("Empire", old->GetNode());
    RunSeconds(0.5f);
    EXPECT_FALSE(old);
    ASSERT_NE(rt::FindInScenes<DialogEmpire>(), nullptr);

    // Chosen before the empire dialog hides, since hiding it brings up the new screen, which takes
    // its cards from the chosen empire.
    Record::SetSelectedEmpire("roman");
    rt::FindInScenes<DialogEmpire>()->Hide(true);
    RunSeconds(0.5f);
    ASSERT_TRUE(Menu().dialogUpgrade);
    DialogUpgrade& rebuilt = *Menu().dialogUpgrade;
    EXPECT_TRUE(rebuilt.GetNode().IsActive());
    // Compares addresses: the screen must use the Roman list itself, not one that merely looks the
    // same.
    EXPECT_EQ(&rebuilt.Entities(), &rebuilt.m_RomanEntities);
    EXPECT_FALSE(rebuilt.m_EntityLayout->GetNode().IsActive());
    // The Roman army does not march (its variant is off), so the cards wear the look that the battle fields.
    EXPECT_EQ(rebuilt.m_RomanEntities.at(1)->GetSkinName(), "Level0");

    Click("BattleTab");
    Click("UpgradeTab");
    RunFrames(2);
    EXPECT_TRUE(rebuilt.GetNode().IsActive());
    Click("Upgrade", rebuilt.GetNode());
    EXPECT_EQ(Wallet().GetCoins(), 5000 - 600);
}

TEST_F(UpgradeTest, TheGuidedTourPointsAtASkillTheBuyButtonAndASkip) {
    DialogUpgrade& screen = OpenUpgrades();
    screen.PlayGuidedTour();
    // Presses the button of the first ButtonCustom in the scene. It waits before the click for the
    // tour to put the button up, and afterwards for the tour to go on.
    const auto answer = [this] {
        RunSeconds(0.5f);
        rt::SceneRoot().FindAllInTree<ButtonCustom>().at(0)->GetNode().FindInTree<rt::ui::Button>()->Click();
        RunSeconds(0.5f);
    };
    // Clicks inside the tutorial's own node, not on the screen beneath it. The assertion leaves
    // only this lambda, so a missing tutorial is reported under the name of the step and the test
    // goes on.
    const auto tapInTheLight = [this](std::string_view name) {
        UI::Tutorial* runner = rt::FindInScenes<UI::Tutorial>();
        ASSERT_NE(runner, nullptr) << name;
        Click(name, runner->GetNode());
        RunSeconds(4);
    };
    // The order is that of the tour: an answer, the skill, the buy button, another answer, the
    // skip. After the last tap no tutorial may be left.
    answer();
    tapInTheLight("Skill");
    tapInTheLight("Buy");
    answer();
    tapInTheLight("Skip");
    EXPECT_EQ(rt::FindInScenes<UI::Tutorial>(), nullptr);
}

TEST_F(UpgradeTest, APagerTurnsItsPagesOverInARing) {
    // The tabs and the selected index are filled in while the node is being built, so the pager
    // finds them when it starts and shows B alone.
    rt::Node& node = rt::SceneRoot().AddChild("Pager", [](rt::Node& built) {
        TabSystem& pager = built.Add<TabSystem>();
        for (const char* name : {"A", "B", "C"}) pager.m_Tabs.emplace_back(built.AddChild(name));
        pager.m_TabSelected = 1;
    });
    TabSystem& pager = node.Get<TabSystem>();
    const auto shown = [&pager] {
        std::string names;
        for (const auto& tab : pager.m_Tabs) names += tab->IsActiveSelf() ? tab->name : "-";
        return names;
    };
    EXPECT_EQ(shown(), "-B-");
    // From B two steps forward pass C and wrap round to A; one step back from A wraps round to C.
    pager.NextTab();
    pager.NextTab();
    EXPECT_EQ(shown(), "A--");
    pager.PrevTab();
    EXPECT_EQ(shown(), "--C");
}

}  // namespace
}  // namespace Tolvane
