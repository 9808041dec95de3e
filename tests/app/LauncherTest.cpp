#include <gmock/gmock.h>

#include "app/Launcher.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/screen/SceneHelpers.hpp"
#include "foundation/storage/DataManager.hpp"
#include "monetisation/purchases/IapManager.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/ui/Label.hpp"
#include "support/GameTest.hpp"

namespace Tolvane {
namespace {

using LauncherTest = GameTest;

struct Marker : rt::Component {};

TEST_F(LauncherTest, TheFirstLaunchOpensTheTutorialAndLaterOnesTheMenu) {
    StartInTutorial();
    EXPECT_EQ(Resolve<StoreManager>().GetCoins(), 5000);
    Resolve<BoosterStoreManager>().AddBooster(BoosterType::kAmbush);
    Record::SetTutorial2BoosterAmbushRetrack(1);
    Resolve<DataManager>().SetInt("probe", 1);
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
    EXPECT_LT(tutorialAt, menuAt + 2 * rt::Runtime::kFrameSeconds);
}

TEST_F(LauncherTest, TheBarShowsTheFirstStepOnItsFirstFrameInTheSavedLanguage) {
    rt::Preferences::Plain().SetString("langue", "fr");
    StartGame();
    RunUntilScene(SceneNames::kLauncher);
    const Launcher& launcher = *rt::FindInScenes<Launcher>();
    EXPECT_FLOAT_EQ(ServiceLocator::InitializationProgress(), 1.0f / 19);
    EXPECT_FLOAT_EQ(launcher.progress->size.x, 520.0f / 19);
    EXPECT_EQ(launcher.progressPercent->GetText(), "5%");
    EXPECT_THAT(launcher.versionText->GetText(), testing::MatchesRegex("Version [0-9.]+ - Build [0-9]+"));
    EXPECT_EQ(rt::FindInScenes<LocalizeText>()->GetNode().Get<rt::ui::Label>().GetText(), "Chargement...");
}

TEST_F(LauncherTest, AStartUpThatFailsBeforeCountingShowsAnEmptyBar) {
    StartGame();
    ServiceLocator::SetStartUp([]() -> StartUpPlan { throw std::runtime_error("no storage"); });
    RunUntilScene(SceneNames::kLauncher);
    const Launcher& launcher = *rt::FindInScenes<Launcher>();
    EXPECT_EQ(launcher.progress->size.x, 0);
    EXPECT_EQ(launcher.progressPercent->GetText(), "0%");
    EXPECT_THAT(rt::TakeFaults(), testing::ElementsAre(testing::HasSubstr("no storage")));
}

TEST_F(LauncherTest, TheStoreIsOpenAndTheStartUpTakesLittleMoreThanItsPauses) {
    StartServices();
    EXPECT_THAT(Resolve<IapManager>().GetItemPrice(IapItem::kGem1), testing::StartsWith("$"));
    EXPECT_LT(rt::GetClock().Elapsed(), 1.5 * 1.9);
}

TEST_F(LauncherTest, ThePlayerIsToldOnceThatSavingFails) {
    const auto countNotices = [] { return rt::PersistentRoot().FindAllInTree<DialogNotEnough>().size(); };
    StartInMenu();
    EXPECT_EQ(countNotices(), 0u);
    for (int failure = 0; failure < 2; ++failure) {
        rt::Preferences::OnWriteFailed()();
        RunFrames(2);
        EXPECT_EQ(countNotices(), 1u);
    }
}

TEST_F(LauncherTest, ABrokenRecordStopsTheBarAndIsLeftAsItIs) {
    rt::Preferences::Enciphered().SetString("store_manager", "{broken");
    StartGame();
    RunSeconds(5);

    const Launcher* launcher = rt::FindInScenes<Launcher>();
    ASSERT_TRUE(launcher);
    EXPECT_FLOAT_EQ(launcher->progress->size.x, 520 * ServiceLocator::InitializationProgress());
    EXPECT_LT(ServiceLocator::InitializationProgress(), 0.5f);
    EXPECT_THAT(rt::TakeFaults(), testing::ElementsAre(testing::HasSubstr("store_manager")));
    EXPECT_EQ(rt::Preferences::Enciphered().GetString("store_manager"), "{broken");
}

TEST_F(LauncherTest, TheOverlayHoldsASceneBackFor51FramesEvenWhilePaused) {
    StartInMenu();
    rt::RegisterScene("Empty", [](rt::Node&) {});
    rt::GetClock().timeScale = 0;
    Loading& overlay = *Resolve<SceneLoader>().Loading;
    std::vector<std::string> calledIn;
    overlay.ShowBeforeScene("Empty", [&] { calledIn.push_back(rt::SceneRoot().name); });
    overlay.ShowBeforeScene("Empty", [] { FAIL(); });

    RunFrames(51);
    EXPECT_TRUE(calledIn.empty());
    RunFrames();
    EXPECT_EQ(rt::SceneRoot().name, "Empty");

    overlay.Hide([&] { calledIn.emplace_back("hidden"); });
    EXPECT_TRUE(overlay.IsShowing());
    RunSeconds(0.6f);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_THAT(calledIn, testing::ElementsAre("MainMenu", "hidden"));
}

TEST_F(LauncherTest, TheSceneLoaderHandsOverTheNewScenesController) {
    StartInMenu();
    rt::RegisterScene("Marked", [](rt::Node& root) { root.AddChild("Child").Add<Marker>(); });
    const rt::Task<rt::Ref<Marker>> load = Resolve<SceneLoader>().LoadScene<Marker>("Marked");
    RunUntilScene("Marked");
    EXPECT_EQ(load.GetResult()->GetNode().name, "Child");
}

}  // namespace
}  // namespace Tolvane
