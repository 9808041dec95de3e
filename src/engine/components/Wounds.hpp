#pragma once

#include "runtime/core/Callback.hpp"

namespace Tolvane::Engine {

class Entity;

/// How a unit or a statue answers the blows that get through its defence.
struct WoundHandlers {
    /// Takes the health away. In a duel, a blow on this player's own entity waits for the other player's report.
    rt::Callback<void(float amount)> applyDamage;
    /// Follows every blow that lands on this machine, whether it counts at once or not. May be empty.
    rt::Action onStruck;
    rt::Action onIncapacitated;
};

/// Connects an entity's `DamageReceiver` to its `Health` and its `DuelLink`, for blows and heals alike.
void ConnectWounds(Entity& entity, WoundHandlers handlers);

}  // namespace Tolvane::Engine
