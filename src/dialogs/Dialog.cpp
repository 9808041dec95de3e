/*
 * Takes a dialog from its template through fade-in, pause and fade-out to its destruction. Show
 * and Hide only start a fade; pausing, resuming and the final actions happen in the callback at
 * its end. All dialogs share the one time scale of the global clock, so a closing dialog first
 * checks whether another on its canvas still needs the pause.
 */
#include "dialogs/Dialog.hpp"

#include <algorithm>

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

// Tweens are put on unscaled time as well, so those made while the scale is 0 still advance.
void SetTimeScale(float scale) {
    rt::GetClock().timeScale = scale;
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
}

void FadeThen(DialogBase& dialog, float alpha, rt::Action action) {
    // On scaled time, the fade of a dialog that closes a paused game would never end, and nor
    // would the pause.
    rt::tween::SetDefaultTimeBase(rt::TimeBase::Unscaled);
    rt::Sequence(*dialog.canvasGroup)
        .Then(rt::tween::Fade(*dialog.canvasGroup, alpha, DialogBase::kFadeSeconds).Eased(rt::Ease::InOutSine))
        .Call(std::move(action));
}

}  // namespace

rt::Node& InstantiateDialog(const std::string& className) {
    const rt::Template* recipe = ServiceLocator::Resolve<PrefabManager>().GetPrefabDialog(className);
    // Dialogs are looked up by class name, so a class whose template was never registered ends
    // here.
    if (!recipe) throw std::logic_error("There is no template for " + className);
    return rt::Instantiate(*recipe);
}

void DialogBase::Assemble() {
    GetNode().Add<rt::ui::Area>().Fill();
    canvasGroup = GetNode().Add<rt::ui::Group>();
    Build();
}

void DialogBase::OnWake() { Module::Tracking().ScreenPush(GetScreen()); }

// The pop names no screen, so it has to pair with the push in OnWake.
void DialogBase::OnDestroy() { Module::Tracking().ScreenPop(); }

void DialogBase::Show(rt::ui::Canvas& canvas, bool pauseGame) {
    // Made transparent before it joins the canvas, so that it does not flash up before the fade.
    canvasGroup->alpha = 0;
    canvas_ = canvas;
    pausesGame_ = pauseGame;
    GetNode().SetParent(canvas.GetNode());
    GetNode().Get<rt::ui::Box>().takesTaps = true;
    // Laid out at once, so that the show actions find final sizes.
    rt::ui::LayOut();
    willShowActions();

    FadeThen(*this, 1, {*this, [this, pauseGame] {
                            if (pauseGame) SetTimeScale(0);
                            didShowActions();
                        }});
}

void DialogBase::Hide(bool resumeGame) {
    // The exchange returns the old value: the first call reads false and goes on, a later one
    // reads true and leaves.
    if (std::exchange(isHiding_, true)) return;
    canvasGroup->interactable = false;
    willHideActions();
    FadeThen(*this, 0, {*this, [this, resumeGame] { FinishHiding(resumeGame); }});
}

void DialogBase::FinishHiding(bool resumeGame) {
    if (resumeGame && !KeepsGamePaused()) {
        rt::log::Info("resume game");
        SetTimeScale(1);
    }
    // The game resumes before these actions run, so one of them may pause it again. The node goes
    // last because the actions may still use the dialog.
    didHideActions();
    GetNode().Destroy();
}

bool DialogBase::KeepsGamePaused() const {
    if (!canvas_ || canvas_->GetNode().tag != kLevelSceneTag) return false;
    // Neither flying coins nor a dialog that went earlier in this frame would ever resume the game.
    const auto children = canvas_->GetNode().GetChildren();
    // With two dialogs on the canvas, closing the first finds the second and leaves the scale at
    // 0; closing the second finds none, and the game resumes. The dialog skips itself, as it is
    // still a child here.
    return std::any_of(children.begin(), children.end(), [this](const std::unique_ptr<rt::Node>& child) {
        return child.get() != &GetNode() && child->Find<DialogBase>() && !child->IsBeingDestroyed();
    });
}

void DialogBase::HideImmediately() {
    rt::log::Info("HideImmediately");
    isHiding_ = true;
    // Stops a running fade, whose callback could otherwise pause the game again after the next
    // line.
    rt::tween::KillAllOf(*canvasGroup);
    SetTimeScale(1);
    GetNode().Destroy();
}

void DialogBase::OnButtonCloseClicked() { Dismiss(m_CloseClicked, "button_close"); }

void DialogBase::OnClickOutSide() { Dismiss(m_OutSideClicked, "btn_touchscreen"); }

void DialogBase::Dismiss(bool& isHandled, const char* buttonName) {
    // Each way of closing has its own flag, so its sound and click event come at most once.
    if (std::exchange(isHandled, true)) return;
    PlaySound(Audio::kTap);
    AnalyticsController::GetInstance().TrackEventClick(GetCategory(), buttonName);
    Hide(true);
}

}  // namespace Tolvane
