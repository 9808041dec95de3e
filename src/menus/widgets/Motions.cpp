/*
 * Builds looping tweens and particle nodes that run on unscaled time.
 */
#include "menus/widgets/Motions.hpp"

#include "runtime/render/ParticleEmitter.hpp"
#include "runtime/scene/Node.hpp"

namespace Tolvane {

// A round lasts the pause plus 0.85 seconds, so a pause of 1 repeats every 1.85. The last step
// returns to scale 1, the size at which the node rests.
rt::Tween Throb(rt::Node& node, float pause) {
    return rt::Sequence(node)
        .Pause(pause)
        .Then(rt::tween::Scale(node, 1.05f, 0.25f))
        .Then(rt::tween::Scale(node, 0.95f, 0.25f))
        .Then(rt::tween::Scale(node, 1, 0.35f))
        .Looped(rt::Tween::kForever)
        .In(rt::TimeBase::Unscaled);
}

// The resting height is read at the call, so the node must be in place before it.
rt::Tween Bob(rt::Node& node, float height) {
    // Played backwards, an out-sine rise is an in-sine fall.
    return rt::tween::Field(node, node.position.y, node.position.y + height, 0.5f)
        .Eased(rt::Ease::OutSine)
        .Looped(rt::Tween::kForever, rt::Loop::Yoyo)
        .In(rt::TimeBase::Unscaled);
}

rt::ParticleEmitter& AddEffect(rt::Node& parent, const rt::ParticleStyle& style, rt::Vec2 position) {
    rt::Node& node = parent.AddChild("Effect");
    node.position = {position, 0};
    auto& emitter = node.Add<rt::ParticleEmitter>(style);
    emitter.timeBase = rt::TimeBase::Unscaled;
    return emitter;
}

}  // namespace Tolvane
