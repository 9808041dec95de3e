#include "app/Launcher.hpp"

#include <cmath>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/ConversionApplicationOpen.hpp"
#include "analytics/tracking/ConversionTimeSpend.hpp"
#include "analytics/tracking/Module.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "foundation/utils/Utils.hpp"
#include "menus/main/Town.hpp"
#include "menus/settings/Languages.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/os/System.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {
namespace {

constexpr int kFramesPerSecond = 60;
/// Narrower than this, the bar's round ends would overlap.
constexpr float kNarrowestBar = 20;
constexpr int kReportedStartingCoins = 5000;

}  // namespace

void Launcher::OnWake() { rt::SetLocale(Languages::GetSaved()); }

void Launcher::OnStart() {
    rt::os::KeepScreenOn(true);
    rt::SetTargetFrameRate(kFramesPerSecond);
    versionText->SetText(rt::Format("Version {0} - Build {1}", rt::os::VersionText(), Utils::GetVersionCode()));
    // A failure is not left to `Forget`: `OnUpdate` shows it.
    serviceReadiness = Then(ServiceLocator::Initialize(), rt::Action{*this, [this] { isServiceReady = true; }});
    Module::Record().Initialize();
    Module::User().Initialize();
}

void Launcher::OnUpdate() {
    if (isDone) return;
    // Also after the registry is ready: an action at the end of the start-up may have failed.
    if (const rt::Task<>& body = ServiceLocator::Initialize(); body.IsDone() && body.GetFault()) {
        ShowFailure(body.GetFault());
        return;
    }
    const auto* prefabs = ServiceLocator::Find<PrefabManager>();
    isDone = prefabs && prefabs->IsReady();
    const float progress = isDone ? 1 : ServiceLocator::InitializationProgress();
    // Once the first frame is out, the start-up's pauses leave the time to rasterise the menu's backdrop.
    if (!isTownPrepared && progress > 0) {
        PrepareTown();
        isTownPrepared = true;
    }
    ShowProgress(progress);
    if (isDone) GoToMenuScene();
}

void Launcher::OnPlayButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::SCENE_MENU_HOME, "Play Button");
    PlaySound(Audio::kTap);
    AdsContoller::GetInstance().ShowStartGameInterstitial(Track::Category::SCENE_MENU_HOME,
                                                          {*this, &Launcher::GoToMenuScene});
}

void Launcher::ShowProgress(float share) {
    if (std::isnan(share)) share = 0;  // A start-up that failed before it counted its steps.
    progress->size.x = share > 0 ? std::max(share * kBarWidth, kNarrowestBar) : 0;
    progressPercent->SetText(rt::Readable("{0:P0}", share));
}

void Launcher::ShowFailure(const std::exception_ptr& fault) {
    isDone = true;
    rt::log::Error("The start-up failed: {}", rt::DescribeException(fault));
    progress->GetNode().GetParent()->SetActive(false);
    if (rt::Node* caption = GetNode().FindChild("Caption")) caption->SetActive(false);
    failureReason->SetText(rt::DescribeException(fault));
    failurePanel->SetActive(true);
}

void Launcher::GoToMenuScene() {
    ConversionApplicationOpen().Initialize();
    m_ConversionTimeSpend->Initialize();
    Record::TakeBackLentBooster();
    if (ServiceLocator::Resolve<StoreManager>().GetSession() != 1) {
        rt::LoadScene(SceneNames::kMainMenu);
        return;
    }
    AnalyticsController::GetInstance().TrackEventSoftCurrency(
        Track::Category::SCENE_MENU_HOME, AnalyticsController::NewId(), Track::sinktype::FREE, Track::sourcetype::COIN,
        kReportedStartingCoins, Track::Result::iap::Reason::FTUESoftCurrency);
    // Without the overlay's fade and count of 51 frames: the launcher already covers the screen while the game
    // loads, and they would keep a new player waiting most of a second longer than a returning one.
    ServiceLocator::Resolve<SceneLoader>().Loading->CoverForScene(SceneNames::kTutorial);
}

}  // namespace Tolvane
