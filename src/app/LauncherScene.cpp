/*
 * Builds the scene the program opens with, as a tree of nodes under one root. BuildLauncherScene
 * puts the lasting parts on children of their own and adds the launcher's screen after the time
 * tracker, since the launcher receives a reference to it. BuildScreen and BuildLoadingOverlay
 * follow one pattern: add the component, create its widgets, and store references to them in the
 * component. The failure panel and the loading overlay are both built in advance and start out
 * unseen.
 */
#include "app/LauncherScene.hpp"

#include "analytics/SceneMarkers.hpp"
#include "analytics/tracking/ConversionTimeSpend.hpp"
#include "app/Content.hpp"
#include "app/Launcher.hpp"
#include "app/SaveWarning.hpp"
#include "dialogs/kit/Kit.hpp"
#include "dialogs/kit/Ornaments.hpp"
#include "dialogs/kit/Style.hpp"
#include "foundation/audio/AudioPlayer.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/screen/SceneHelpers.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "monetisation/reminders/NotificationManager.hpp"
#include "runtime/os/System.hpp"
#include "runtime/render/ParticleEmitter.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

constexpr int kLoadingSortOrder = 500;

void AddSparkles(ui::Parent logo) {
    rt::Node& node = logo.node.AddChild("Sparkles");
    node.Add<Prewarm>(node.Add<rt::ParticleEmitter>(rt::ParticleStyle{
        .picture = "Textures/Effects/sparkle",
        .rate = 6,
        .lifetime = {0.6f, 1.1f},
        .area = {500, 130},
        .size = {14, 30},
        .spin = {-60, 60},
        .color = kit::kCream,
        .fadeIn = 0.4f,
    }));
}

void BuildScreen(rt::Node& node) {
    auto& launcher = node.Add<Launcher>();
    auto& canvas = node.Add<ui::Canvas>();
    node.Add<BackgroundScaler>(canvas, ui::AddImage(canvas, "Backdrop", "Textures/Menu/launcher"));
    AddSparkles(ui::AddImage(canvas, "Logo", "Textures/UI/logo").Width(560).At(ui::kTop, 0, -40));

    // The back of the bar exceeds the full fill by this much on each side: 520 + 2 * 2 = 524 wide,
    // and 32 high around a fill of 28.
    constexpr float kRim = 2;
    auto& bar = ui::AddImage(canvas, "Bar", "Textures/UI/bar_back");
    bar.Sized(Launcher::kBarWidth + 2 * kRim, 32).At(ui::kBottom, 0, 54);
    // Starts with no width, pinned to the left end just inside the rim, so that widening it
    // towards kBarWidth fills the bar from left to right.
    launcher.progress = ui::AddImage(bar, "Progress", "Textures/UI/bar_gold").Sized(0, 28).At(ui::kLeft, kRim, 0);
    launcher.progressPercent = ui::AddLabel(bar, "Percent", "", kit::kLight);
    ui::AddLabel(canvas, "Caption", "", kit::kLight.Sized(22))
        .At(ui::kBottom, 0, 94)
        .GetNode()
        .Add<LocalizeText>("loading");
    launcher.versionText = ui::AddLabel(canvas, "Version", "", kit::kLight.Sized(15)).At(ui::kBottom, 0, 18);

    // The board cannot be closed, which leaves its Quit button as the one control on it.
    ui::Stack& failure = kit::Board(canvas, "StartFailed", {}, {.width = 720, .closable = false});
    kit::Paragraph(failure, "Message", "start_failed", kit::kHeading.Sized(24));
    launcher.failureReason = kit::Paragraph(failure, "Reason", "", kit::kBody.Sized(16));
    kit::Button(failure, "Quit", "quit", kit::Hue::kRed).OnClick(launcher, [] { rt::os::Quit(); });
    // The frame is stored rather than the inner stack, so that switching the panel on or off takes
    // the whole board along with its text.
    launcher.failurePanel = kit::FrameOf(failure).At(ui::kBottom, 0, 46).GetNode();
    launcher.failurePanel->SetActive(false);
}

void BuildLoadingOverlay(rt::Node& node) {
    auto& loading = node.Add<Loading>();
    auto& canvas = node.Add<ui::Canvas>(kLoadingSortOrder);
    auto& group = node.Add<ui::Group>();
    // The overlay outlasts this scene, so while idle it must be transparent and let taps through
    // to the screen beneath. This outer group governs the whole cover; the inner one on the
    // content fades the picture separately.
    group.alpha = 0;
    group.takesTaps = false;
    loading.canvasGroup = group;

    // Once the group takes taps, this backdrop catches them, so that nothing under the overlay can
    // be pressed.
    ui::AddSolid(canvas, "Backdrop", kit::kInk).TakingTaps();
    // The overlay's own picture shows only over a covered screen, never mixed with what it covers.
    ui::Area& content = ui::AddArea(canvas, "Content").Fill();
    loading.content = content.GetNode().Add<ui::Group>();
    loading.content->alpha = 0;
    kit::Rays(content, 760, kit::kYellow.WithAlpha(0.22f)).At(0, 30);
    loading.skeletonGraphic = kit::Figure(ui::AddArea(content, "Stage").At(0, -80), "Runner", "Rigs/sword", 1.15f);
    loading.skeletonGraphic->Play("Running", true);
    loading.loadingText = ui::AddLabel(content, "LoadingText", "", kit::kLight.Sized(34)).At(0, -150);
}

/// These register themselves when the start-up ends.
void BuildManagers(rt::Node& node) {
    node.Add<DontDestroyOnLoad>();
    node.Add<HourlyDataManager>();
    ListTemplates(node.Add<PrefabManager>());
}

}  // namespace

void BuildLauncherScene(rt::Node& root) {
    root.AddChild("Manager", BuildManagers);
    root.AddChild("Audio", AudioPlayer::Build);
    root.AddChild("Notifications", NotificationManager::Build);
    root.AddChild("TolvaneUI", TolvaneUI::Build);
    root.AddChild("Loading", BuildLoadingOverlay);
    root.AddChild("SaveWarning").Add<SaveWarning>();
    auto& timeSpend = root.AddChild("TimeSpend").Add<ConversionTimeSpend>();
    root.AddChild("Screen", BuildScreen).Get<Launcher>().m_ConversionTimeSpend = timeSpend;
    root.Add<SceneLauncher>();
}

}  // namespace Tolvane
