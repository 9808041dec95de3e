/*
 * Launches the game and checks what a player meets on the way in: tutorial or menu, the progress
 * bar, a failed start-up, notices about saves that cannot be read, and the loading overlay. Many
 * tests span several launches over one data folder, so what is saved before a restart is what the
 * next launch reads. Damaged records, a saved language or a missing key must therefore be in place
 * before the start that is to find them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include "app/Launcher.hpp"
#include "dialogs/DialogNotEnough.hpp"

#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/screen/SceneHelpers.hpp"
#include "foundation/storage/DataManager.hpp"
#include "menus/MenuTest.hpp"
#include "monetisation/purchases/IapManager.hpp"
#include "runtime/storage/Database.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {
namespace {

using LauncherTest = MenuTest;

// Does nothing itself; it gives LoadScene a component type to find in the new scene.
struct Marker : rt::Component {};

TEST_F(LauncherTest, TheFirstLaunchOpensTheTutorialAndLaterOnesTheMenu) {
    StartInTutorial();
    RunSeconds(2);
    EXPECT_EQ(Resolve<StoreManager>().GetCoins(), 5000);
    Resolve<BoosterStoreManager>().AddBooster(BoosterType::kAmbush);
    // With this at 1, the restart below must leave no ambush booster, although one was just added.
    Record::SetTutorial2BoosterAmbushRetrack(1);
    Resolve<DataManager>().SetInt("probe", 1);
    // A value set through DataManager lands in the enciphered store, not in the plain one.
    EXPECT_TRUE(rt::Preferences::Enciphered().Has("probe"));

    RestartGame();
    EXPECT_FALSE(Resolve<SceneLoader>().Loading->IsShowing());
    EXPECT_EQ(Resolve<BoosterStoreManager>().GetBoosterValue(BoosterType::kAmbush), 0);
    EXPECT_TRUE(Resolve<PrefabManager>().IsReady());
    EXPECT_GE(Resolve<HourlyDataManager>().GetRewardInfos().size(), 5u);
}

TEST_F(LauncherTest, ANewPlayersTutorialComesAsSoonAsAReturningPlayersMenu) {
    StartInTutorial();
    const double tutorialAt = rt::GetClock().Elapsed();
    RestartGame();
    const double menuAt = rt::GetClock().Elapsed();
    // The first launch may take less than two frames longer than the second, so nothing that only
    // new players go through may hold up the start.
    EXPECT_LT(tutorialAt, menuAt + 2 * rt::Runtime::kFrameSeconds);
}

TEST_F(LauncherTest, TheBarShowsTheFirstStepOnItsFirstFrameInTheSavedLanguage) {
    // Written before the game starts, so that even the first frame of the launcher is in French.
    rt::Preferences::Plain().SetString("langue", "fr");
    StartGame();
    RunUntilScene(SceneNames::kLauncher);
    const Launcher& launcher = *rt::FindInScenes<Launcher>();
    // One of 19 steps: 1 / 19 is 5.26 percent, shown as "5%", and the bar is 520 / 19, about 27.4,
    // wide.
    EXPECT_FLOAT_EQ(ServiceLocator::InitializationProgress(), 1.0f / 19);
    EXPECT_FLOAT_EQ(launcher.progress->size.x, 520.0f / 19);
    EXPECT_EQ(launcher.progressPercent->GetText(), "5%");
    EXPECT_THAT(launcher.versionText->GetText(), testing::MatchesRegex("Version [0-9.]+ - Build [0-9]+"));
    EXPECT_EQ(rt::FindInScenes<LocalizeText>()->GetNode().Get<rt::ui::Label>().GetText(), "Chargement...");
}

TEST_F(LauncherTest, AFailedStartUpShowsWhyInPlaceOfTheBarAndOffersToQuit) {
    // Start-up can fail in two places: while the plan is being made, and in a step that throws
    // after an earlier one succeeded. Both must look the same to the player.
    const std::function<StartUpPlan()> failures[] = {
        []() -> StartUpPlan { throw std::runtime_error("no storage"); },
        [] {
            StartUpPlan plan;
            plan.steps = {{.run = [] { return rt::CompletedTask(true); }, .label = "First"},
                          {.run = []() -> rt::Task<bool> { throw std::runtime_error("no storage"); }, .label = "Next"}};
            plan.registerServices = [] {};
            return plan;
        },
    };
    for (const auto& failure : failures) {
        StartGame();
        // Set between the start of the game and the launcher scene, so that the launcher runs this
        // plan in place of the usual one.
        ServiceLocator::SetStartUp(failure);
        RunUntilScene(SceneNames::kLauncher);
        RunSeconds(1);
        const Launcher& launcher = *rt::FindInScenes<Launcher>();
        EXPECT_FALSE(FindVisible("Bar", launcher.GetNode()));
        EXPECT_EQ(Visible("Reason", Visible("StartFailed", launcher.GetNode())).Get<rt::ui::Label>().GetText(),
                  "no storage");
        EXPECT_TRUE(WasLogged("no storage"));
        Click("Quit", launcher.GetNode());
        EXPECT_TRUE(rt::IsQuitRequested());
        // The quit request belongs to this runtime, so the next case begins with a new one.
        RestartRuntime();
    }
}

TEST_F(LauncherTest, TheStoreIsOpenAndTheStartUpTakesLittleMoreThanItsPauses) {
    StartServices();
    EXPECT_THAT(Resolve<IapManager>().GetItemPrice(IapItem::kGem1), testing::StartsWith("$"));
    // The bound comes to 2.85 seconds on the game's clock.
    EXPECT_LT(rt::GetClock().Elapsed(), 1.5 * 1.9);
}

TEST_F(LauncherTest, ThePlayerIsToldOnceThatSavingFails) {
    const auto countNotices = [] { return rt::PersistentRoot().FindAllInTree<DialogNotEnough>().size(); };
    StartInMenu();
    EXPECT_EQ(countNotices(), 0u);
    for (int failure = 0; failure < 2; ++failure) {
        // Calls the installed handler directly, as a failed write would. The second call must find
        // the first notice still open and add no other.
        rt::Preferences::OnWriteFailed()();
        RunFrames(2);
        EXPECT_EQ(countNotices(), 1u);
    }
}

/// The text of the one notice over the first scene, or empty without one.
std::string DamageNotice() {
    const auto notices = rt::PersistentRoot().FindAllInTree<DialogNotEnough>();
    // Several notices give a text of their own, so that a comparison fails with the reason in its
    // message.
    if (notices.size() != 1) return notices.empty() ? "" : "more than one notice";
    return notices.front()->Description->GetText();
}

TEST_F(LauncherTest, UnreadableRecordsStartAsNewAreKeptInACopyAndAreToldOfOnce) {
    // The closing brace is missing here and in the next record, and the third is a lone bracket,
    // so none of them parses. They lie in two files, one enciphered and two plain.
    rt::Preferences::Enciphered().SetString("level_manager", R"({"LastLevel":9)");
    rt::Preferences::Plain().SetString("bonus_manager", R"({"BonusMiner":10)");
    rt::Preferences::Plain().SetString("difficult_save", "[");
    StartInTutorial();
    RunSeconds(2);
    // The 9 in the damaged record is not salvaged; the level is that of a new player.
    EXPECT_EQ(Resolve<LevelStoreManager>().GetLastLevel(), 1);
    EXPECT_EQ(DamageNotice(),
              "Part of your saved game could not be read: your match bonuses, your level. The game goes on with that "
              "part as new.\nNothing was deleted: the file as it was is kept as plain.db.unreadable-1, "
              "enciphered.db.unreadable-1 in the folder " +
                  options.dataFolder + ".");
    // One copy of each file holds its records as they were.
    const auto keptText = [this](std::string_view record) {
        std::string text;
        rt::Database(options.dataFolder + "/plain.db.unreadable-1")
            .Run("SELECT value FROM entries WHERE key = ?", {record},
                 [&text](std::span<const std::string_view> row) { text = row[0]; });
        return text;
    };
    EXPECT_EQ(keptText("bonus_manager"), R"(s:{"BonusMiner":10)");
    EXPECT_EQ(keptText("difficult_save"), "s:[");
    // Two damaged records in the same file share one copy, so there is no second.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder + "/plain.db.unreadable-2"));

    // Pressing Ok settles the notice. The restart after it must neither show it again nor make
    // further copies.
    Click("Ok", rt::PersistentRoot().FindAllInTree<DialogNotEnough>().front()->GetNode());
    RunSeconds(1);
    RestartGame();
    RunSeconds(2);
    EXPECT_EQ(DamageNotice(), "");
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder + "/enciphered.db.unreadable-2"));
}

TEST_F(LauncherTest, ADamageNoticeThatAQuitTookAwayComesAtTheNextStart) {
    rt::Preferences::Plain().SetString("bonus_manager", "{");
    StartServices();
    // This run ends before anyone has pressed Ok, so its notice is still owed.
    RestartRuntime();
    // New damage in the same file makes a second copy. The next notice must name both parts and
    // both copies, the older ones included.
    rt::Preferences::Plain().SetString("free_manager", "{");
    StartInMenu();
    RunSeconds(2);
    EXPECT_THAT(DamageNotice(), testing::AllOf(testing::HasSubstr("your match bonuses, your gifts and offers."),
                                               testing::HasSubstr("plain.db.unreadable-1, plain.db.unreadable-2")));
    Click("Ok", rt::PersistentRoot().FindAllInTree<DialogNotEnough>().front()->GetNode());
    RunSeconds(1);
    RestartGame();
    RunSeconds(2);
    EXPECT_EQ(DamageNotice(), "");
}

TEST_F(LauncherTest, ALostKeyStartsANewPlayerWhoIsToldWhereTheOldSaveIs) {
    StartInMenu();
    Resolve<StoreManager>().SetCoins(7000);
    RestartRuntime();
    // Removed between two runs, so that the next start finds the enciphered file without its key.
    // The 7000 coins can then not be read, and the player begins again with 5000.
    std::filesystem::remove(options.dataFolder + "/enciphered.key");
    StartInTutorial();
    RunSeconds(2);
    EXPECT_EQ(Resolve<StoreManager>().GetCoins(), 5000);
    EXPECT_THAT(DamageNotice(), testing::AllOf(testing::HasSubstr("your coins, gems, level, upgrades and boosters"),
                                               testing::HasSubstr("enciphered.db.unreadable-1")));
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder + "/enciphered.db.unreadable-1"));
}

TEST_F(LauncherTest, TheOverlayHoldsASceneBackFor51FramesEvenWhilePaused) {
    StartInMenu();
    rt::RegisterScene("Empty", [](rt::Node&) {});
    // With the game's clock stopped, the overlay can only get on by frames or by time that is not
    // scaled.
    rt::GetClock().timeScale = 0;
    Loading& overlay = *Resolve<SceneLoader>().Loading;
    std::vector<std::string> calledIn;
    overlay.ShowBeforeScene("Empty", [&] { calledIn.push_back(rt::SceneRoot().name); });
    // A second request while one is pending is dropped, and its callback must not run.
    overlay.ShowBeforeScene("Empty", [] { FAIL(); });

    // Nothing happens in the first 51 frames. The 52nd runs the callback while the old scene is
    // still there, which is why "MainMenu" is noted, and then brings in the new scene.
    RunFrames(51);
    EXPECT_TRUE(calledIn.empty());
    RunFrames();
    EXPECT_EQ(rt::SceneRoot().name, "Empty");

    overlay.Hide([&] { calledIn.emplace_back("hidden"); });
    // Hiding takes time: the overlay still shows right after the call and is gone, with its
    // callback run, within 0.6 seconds.
    EXPECT_TRUE(overlay.IsShowing());
    RunSeconds(0.6f);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_THAT(calledIn, testing::ElementsAre("MainMenu", "hidden"));
}

TEST_F(LauncherTest, TheOverlaysFigureAndTextComeInOnlyOverACoveredScreen) {
    StartInMenu();
    rt::RegisterScene("Empty", [](rt::Node&) {});
    Loading& overlay = *Resolve<SceneLoader>().Loading;
    overlay.ShowBeforeScene("Empty");
    // A quarter of a second in, the cover is partly there and the content must still be fully
    // transparent. At 0.85 seconds in all, the content is fully in.
    RunSeconds(0.25f);
    EXPECT_GT(overlay.canvasGroup->alpha, 0.3f);
    EXPECT_EQ(overlay.content->alpha, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(overlay.content->alpha, 1);
}

TEST_F(LauncherTest, TheSceneLoaderHandsOverTheNewScenesController) {
    StartInMenu();
    // The marker sits on a child, so the loader has to search below the root to find it.
    rt::RegisterScene("Marked", [](rt::Node& root) { root.AddChild("Child").Add<Marker>(); });
    // The task is kept because its result can be read only after the scene has come in.
    const rt::Task<rt::Ref<Marker>> load = Resolve<SceneLoader>().LoadScene<Marker>("Marked");
    RunUntilScene("Marked");
    EXPECT_EQ(load.GetResult()->GetNode().name, "Child");
}

}  // namespace
}  // namespace Tolvane
