#pragma once

// Decoration and small motions. All of it runs while the game is paused.

#include "dialogs/kit/Style.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Containers.hpp"

namespace rt {
class ParticleEmitter;
class Rig;
}  // namespace rt

namespace Tolvane::kit {

/// A row with a heading between two laurel branches; answers the heading.
ui::Label& Laurels(ui::Parent parent, std::string name, std::string key, float size = 36);

/// Slowly turning rays. Add them ahead of what they shine behind.
ui::Image& Rays(ui::Parent parent, float side, rt::Color color = kYellow);

/// Twinkles within an area around the middle of its parent.
rt::ParticleEmitter& Sparkles(ui::Parent parent, rt::Vec2 area);

/// A tapping hand; its node is the fingertip.
ui::Area& Hand(ui::Parent parent);

/// An idling figure with its feet on the bottom edge of its parent. At scale 1 a soldier is about 190 units high.
rt::Rig& Figure(ui::Parent parent, std::string name, std::string_view rig, float scale = 1);

/// Clockwise, without end.
rt::Tween Spin(rt::Node& node, float secondsPerTurn);
/// Swells and sinks without end, to call for a tap.
rt::Tween Pulse(rt::Node& node);
/// Springs up from nothing.
rt::Tween PopIn(rt::Node& node, float delay = 0);

}  // namespace Tolvane::kit
