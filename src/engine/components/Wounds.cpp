/*
 * Routes blows through the `DuelLink`, which decides whether they count at once, while heals go
 * straight to `Health`.
 */
#include "engine/components/Wounds.hpp"

#include "engine/components/DamageReceiver.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Health.hpp"

namespace Tolvane::Engine {

void ConnectWounds(Entity& entity, WoundHandlers handlers) {
    auto& receiver = entity.Get<DamageReceiver>();
    auto& health = entity.Get<Health>();
    auto& duel = entity.Get<DuelLink>();

    // Copies the handlers, and must do so before the moves below, which would leave it empty
    // callbacks.
    const auto takeBlow = [&duel, handlers](Entity& /*dealer*/, float amount) {
        if (duel.ReportDamage(amount)) handlers.applyDamage(amount);
        handlers.onStruck();
    };
    receiver.SetOnTakeDamage({duel, takeBlow});
    receiver.SetOnGiveHealth({health, [&health](Entity& /*dealer*/, float amount) { health.GiveHealth(amount); }});
    if (duel.IsPvP()) receiver.SetOnTakeDamageFromServer(std::move(handlers.applyDamage));
    health.SetOnIncapacitated(std::move(handlers.onIncapacitated));
}

}  // namespace Tolvane::Engine
