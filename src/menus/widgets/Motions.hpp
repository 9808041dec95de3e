#pragma once

// Small motions that the reward dialogs share. All of them run while the game is paused.

#include "runtime/tween/Tween.hpp"

namespace rt {
class ParticleEmitter;
struct ParticleStyle;
}  // namespace rt

namespace Tolvane {

/// Rests for `pause` seconds, swells, shrinks and settles, without end: it draws the eye to an offer.
rt::Tween Throb(rt::Node& node, float pause);

/// Rises by `height` from where it is and sinks back, once a second without end.
rt::Tween Bob(rt::Node& node, float height);

/// An effect at `position` in `parent` that waits to be played.
rt::ParticleEmitter& AddEffect(rt::Node& parent, const rt::ParticleStyle& style, rt::Vec2 position = {});

}  // namespace Tolvane
