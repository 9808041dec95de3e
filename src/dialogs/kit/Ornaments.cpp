/*
 * Adds ornaments to a parent and sets them moving. Endless motions go through `Forever`, which
 * puts them on unscaled time; the particle emitter and the rig have clocks of their own, which are
 * set to it one by one. `Rays` and `Hand` start their motion themselves, while `Spin`, `Pulse` and
 * `PopIn` work on a node that the caller hands in.
 */
#include "dialogs/kit/Ornaments.hpp"

#include "runtime/render/ParticleEmitter.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane::kit {
namespace {

// `Yoyo` runs back the way it came. `Restart` jumps to the beginning, so it suits a motion whose
// end looks like its start, such as a full turn.
rt::Tween Forever(const rt::Tween& tween, rt::Ease ease, rt::Loop loop) {
    return tween.Eased(ease).Looped(rt::Tween::kForever, loop).In(rt::TimeBase::Unscaled);
}

}  // namespace

ui::Label& Laurels(ui::Parent parent, std::string name, std::string key, float size) {
    ui::Stack& row = ui::AddRow(parent, std::move(name), 6);
    ui::AddImage(row, "Laurel", Piece("laurel")).Height(size * 1.6f);
    ui::Label& heading = Text(row, "Text", std::move(key), kHeading.Sized(size));
    // The negative scale mirrors the second branch, so that the two face each other.
    ui::AddImage(row, "Laurel", Piece("laurel")).Height(size * 1.6f).GetNode().scale.x = -1;
    return heading;
}

ui::Image& Rays(ui::Parent parent, float side, rt::Color color) {
    ui::Image& rays = ui::AddImage(parent, "Rays", Piece("rays")).Tinted(color).Sized(side).Floating();
    Spin(rays.GetNode(), 24);
    return rays;
}

rt::ParticleEmitter& Sparkles(ui::Parent parent, rt::Vec2 area) {
    const rt::ParticleStyle style{.picture = "Textures/Effects/sparkle",
                                  .rate = 5,
                                  .lifetime = {0.7f, 1.2f},
                                  .area = area,
                                  .size = {14, 28},
                                  .endScale = 0.4f,
                                  .spin = {-60, 60},
                                  .color = kCream,
                                  .fadeIn = 0.3f,
                                  .followsNode = true};
    rt::Node& node = parent.node.AddChild("Sparkles", [&style](rt::Node& built) {
        auto& emitter = built.Add<rt::ParticleEmitter>(style);
        emitter.timeBase = rt::TimeBase::Unscaled;
        emitter.playOnEnable = true;
        emitter.prewarm = true;
    });
    return node.Get<rt::ParticleEmitter>();
}

ui::Area& Hand(ui::Parent parent) {
    ui::Area& tip = ui::AddArea(parent, "Hand").Floating();
    const rt::Picture picture = Piece("hand");
    // The picture's pivot as a share of its size: (30, 90) in a picture of 120 by 120 gives (0.25,
    // 0.75). Used as the image's pivot and set on the middle of `tip`, it puts the fingertip
    // exactly on that node.
    const rt::Vec2 fingertip{picture.GetPivot().x / picture.GetSize().x, picture.GetPivot().y / picture.GetSize().y};
    rt::Node& hand = ui::AddImage(tip, "Picture", picture).Pivot(fingertip).At(ui::kCenter, fingertip).GetNode();
    // Only the inner picture moves, so the caller can place or move the answered area without
    // disturbing the loop.
    Forever(rt::tween::Move(hand, {12, -16}, 0.45f), rt::Ease::InOutSine, rt::Loop::Yoyo);
    return tip;
}

rt::Rig& Figure(ui::Parent parent, std::string name, std::string_view rig, float scale) {
    rt::Node& feet = ui::AddArea(parent, std::move(name)).Floating().At(ui::kBottom).GetNode();
    feet.scale = {scale, scale};
    rt::Rig& figure = feet.Add<rt::Rig>(rig);
    figure.timeBase = rt::TimeBase::Unscaled;
    figure.Play("Idle", true);
    return figure;
}

rt::Tween Spin(rt::Node& node, float secondsPerTurn) {
    // Linear easing keeps the speed even across the restart; any slowing at the ends would show as
    // a halt once a turn.
    return Forever(rt::tween::RotateBy(node, -360, secondsPerTurn), rt::Ease::Linear, rt::Loop::Restart);
}

rt::Tween Pulse(rt::Node& node) {
    // The goal is taken from the scale at the time of the call: 1 swells to 1.07, and 0.5 to
    // 0.535. Call it when the node has its resting scale; straight after `PopIn` that scale is
    // still zero, and so is the goal.
    return Forever(rt::tween::Scale(node, node.scale * 1.07f, 0.5f), rt::Ease::InOutSine, rt::Loop::Yoyo);
}

rt::Tween PopIn(rt::Node& node, float delay) {
    // Set at once and not after the delay, so the node stays unseen while it waits. It ends at
    // scale 1 whatever its scale was before.
    node.scale = {};
    return rt::tween::Scale(node, 1, 0.3f).Eased(rt::Ease::OutBack).Delayed(delay).In(rt::TimeBase::Unscaled);
}

}  // namespace Tolvane::kit
