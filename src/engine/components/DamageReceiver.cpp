/*
 * Filters blows and heals by whether the dealer lives, and blows also by a defence roll, before it
 * calls the handlers.
 */
#include "engine/components/DamageReceiver.hpp"

#include "engine/components/Shootable.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void DamageReceiver::TakeDamage(Entity* dealer, float damage) const {
    if (!dealer || !dealer->IsAlive) return;
    const auto* shootable = Find<Shootable>();
    // The roll is 0 to 99, so a defence of 30 blocks 30 blows in 100.
    if (shootable && shootable->GetDefense() > rt::SimulationRandom().Below(100)) {
        defenseCallback();
        return;
    }
    onStruck(*dealer, damage);
    takeDamageCallback(*dealer, damage);
}

void DamageReceiver::GiveHealth(Entity* dealer, float health) const {
    if (dealer && dealer->IsAlive) giveHealthCallback(*dealer, health);
}

bool DamageReceiver::IsBehindTheBase() const { return GetEntity().isBehindBase(); }

}  // namespace Tolvane::Engine
