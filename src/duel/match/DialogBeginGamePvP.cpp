/*
 * Shows the dialog that holds a duel before its start. `SetOnReadyCallBack` stores the ready
 * action and starts two independent waits: a short random one that ends in `Ready`, and a
 * ten-second one that reveals the exit button. The button leads through `Exit` to the action given
 * to `SetOnExitCallBack`, while `OnClickOutSide` is the way the dialog closes when the match
 * begins.
 */
#include "duel/match/DialogBeginGamePvP.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/kit/Kit.hpp"
#include "menus/match/Onlookers.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {

DialogBeginGamePvP& DialogBeginGamePvP::SetTitle(const rt::LocalText& text) {
    title->SetText(text);
    return *this;
}

DialogBeginGamePvP& DialogBeginGamePvP::SetDescription(const rt::LocalText& text) {
    // A text that resolves to nothing hides the label.
    description->SetVisible(!text.Resolve().empty());
    description->SetText(text);
    return *this;
}

void DialogBeginGamePvP::SetOnReadyCallBack(rt::Action action) {
    constexpr float kSecondsUntilExit = 10;
    // At most 3 seconds, so `Ready` is due well before the exit button appears at 10.
    const float secondsUntilReady = rt::DecorationRandom().Between(0.5f, 3);

    onReady = std::move(action);
    // Unscaled time keeps both waits running whatever the clock's time scale is.
    rt::CallAfter(kSecondsUntilExit, {*this, [this] { exitBtn->SetVisible(true); }}, rt::TimeBase::Unscaled);
    rt::CallAfter(secondsUntilReady, {*this, &DialogBeginGamePvP::Ready}, rt::TimeBase::Unscaled);
}

void DialogBeginGamePvP::Ready() {
    title->SetKey("wait_opponent_ready");
    onReady();
}

void DialogBeginGamePvP::Exit() {
    AnalyticsController::GetInstance().TrackEventClick("dialog_pvp_playing", "btn_pvp_exit");
    // The action is moved out before it runs, so `onExit` is already null while it does.
    std::exchange(onExit, nullptr)();
}

void DialogBeginGamePvP::OnClickOutSide() {
    if (didOpen) DoClose();
}

void DialogBeginGamePvP::Build() {
    auto& panel = kit::Panel(*this, "duel_get_ready", {.width = 540, .ribbon = kit::Hue::kRed, .closable = false});

    auto& stage = ui::AddArea(panel, "Stage").Sized(420, 150);
    kit::Rays(stage, 210);
    kit::PopIn(ui::AddImage(stage, "Emblem", kit::Icon("duel")).Sized(108).GetNode(), 0.15f);
    AddOnlooker(stage, {.rig = "Rigs/spear", .skin = "Level0", .x = -150, .scale = 0.68f});
    AddOnlooker(stage, {.rig = "Rigs/spear", .skin = "Enemy0", .x = 150, .scale = 0.68f});

    title = kit::Paragraph(panel, "Goal", {}, kit::kHeading.Sized(26));
    description = kit::Paragraph(panel, "Description", {});
    // Hidden until the wait in `SetOnReadyCallBack` shows it.
    exitBtn =
        kit::Button(panel, "Exit", "duel_exit", kit::Hue::kRed).Hidden().OnClick(*this, &DialogBeginGamePvP::Exit);
}

}  // namespace Tolvane
