/*
 * Dims the screen, keeps a hand on a button and stops the game's clock until the button is tapped.
 * `HoldUntilClicked` sets the time scale to 0 and `Release` brings it back to 1, so a caller has
 * to await both, in that order.
 */
#include "dialogs/spotlight/Spotlight.hpp"

#include "dialogs/kit/Kit.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kSecondsAfterStep = 2;

}  // namespace

Spotlight& Spotlight::AddTo(ui::Parent parent) {
    rt::Node& node = kit::Dimmer(parent).Named("Spotlight").GetNode();
    auto& spotlight = node.Add<Spotlight>();
    spotlight.hand = kit::Hand(node).GetNode();
    spotlight.group_ = node.Add<ui::Group>();
    spotlight.group_->alpha = 0;
    spotlight.group_->takesTaps = false;
    return spotlight;
}

void Spotlight::PointAt(const rt::Node& target) {
    hand->SetWorldPosition(target.GetWorldPosition());
    hand->SetSiblingIndex(GetNode().GetChildren().size());
}

rt::Tween Spotlight::FadeIn() { return FadeTo(1); }

rt::Tween Spotlight::FadeOut() { return FadeTo(0); }

rt::Tween Spotlight::FadeTo(float alpha) {
    // Set before the fade runs, so a spotlight that is fading out takes no more taps.
    group_->takesTaps = alpha > 0;
    // A fade that is still running would pull the alpha the other way.
    rt::tween::KillAllOf(*group_);
    // The game is frozen meanwhile, so a fade in scaled time would never end.
    return rt::tween::Fade(*group_, alpha, kFadeSeconds).In(rt::TimeBase::Unscaled);
}

rt::Task<> Spotlight::HoldUntilClicked(ui::Button& button) {
    rt::GetClock().timeScale = 0;
    FadeIn();

    const rt::Ref<ui::Button> target = button;
    // The handler is registered under this local object, which ends with the coroutine, as
    // `isClicked` does.
    const rt::Object listener;
    bool isClicked = false;
    button.onClick.Add(listener, [&isClicked] { isClicked = true; });
    while (target && !isClicked) {
        // Repeated each frame, so the hand follows a button that moves.
        PointAt(target->GetNode());
        co_await rt::NextFrame();
    }
}

rt::Task<> Spotlight::Release() {
    FadeOut().OnComplete([] { rt::GetClock().timeScale = 1; });
    co_await rt::Wait(kSecondsAfterStep);
}

}  // namespace Tolvane
