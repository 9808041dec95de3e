#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/UiFwd.hpp"

/// Sends a stream of copies of `flyGold`, which needs an image, across a canvas. They hang under `parent` and go with
/// it, and they fly while the game is paused. `callback` runs when the last has landed: never, if there are none.
namespace Tolvane::FlyingCoin {

/// However large the amount, no more than this many fly.
inline constexpr int kMostObjects = 30;

// With the sound of coins.
void FlyCoins(const rt::ui::Box& from, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent,
              int numCoin, rt::Action callback);
void FlyCoinsFromPoint(rt::Vec3 startPoint, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent,
                       int numCoin, rt::Action callback);

// Without a sound.
void FlyObject(const rt::ui::Box& from, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent,
               int numCoin, rt::Action callback);
void FlyObject(rt::Vec3 startPoint, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent, int numCoin,
               rt::Action callback);

/// Ends one object's flight, and with the last one the whole effect.
void RemoveFlyObject(rt::Node& flyContainer, const rt::Ref<rt::Node>& fly, bool isLastFly, const rt::Action& callback);

}  // namespace Tolvane::FlyingCoin
