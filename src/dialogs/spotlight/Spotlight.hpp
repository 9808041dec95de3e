#pragma once

#include "runtime/tasks/Task.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The dimmed screen and the pointing hand that both tutorial runners use. What is to stand in the light goes under
/// its node. It takes taps only while it is lit.
class Spotlight final : public rt::Component {
public:
    /// Fully transparent at first.
    static Spotlight& AddTo(rt::ui::Parent parent);

    /// Puts the hand on `target`, above everything else under this node.
    void PointAt(const rt::Node& target);
    rt::Tween FadeIn();
    rt::Tween FadeOut();

    /// Freezes the game and points at `button` until it is tapped or gone.
    rt::Task<> HoldUntilClicked(rt::ui::Button& button);
    /// Fades out, lets the game run again, and gives the player a moment to see what the tap did.
    rt::Task<> Release();

private:
    rt::Tween FadeTo(float alpha);

    rt::Ref<rt::ui::Group> group_;
    rt::Ref<rt::Node> hand;
};

}  // namespace Tolvane
