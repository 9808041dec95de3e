/*
 * Passes a touched opponent to the damage dealer of the entity that struck it, with the damage its
 * Shootable gives.
 */
#include "engine/collision/DamageListener.hpp"

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Shootable.hpp"

namespace Tolvane::Engine {

void DamageListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2, IEntityManager&) {
    // An instant dealer takes precedence over a cast one, and an entity with neither ignores the
    // contact.
    DamageDealer* dealer = entity.Find<InstantDamageDealer>();
    if (!dealer) dealer = entity.Find<CastDamageDealer>();
    if (!dealer) return;

    auto* receiver = otherEntity.Find<DamageReceiver>();
    const auto* shootable = entity.Find<Shootable>();
    if (receiver && shootable && AreOpponents(entity, otherEntity))
        dealer->AddReceiver(*receiver, shootable->GetDamage());
}

}  // namespace Tolvane::Engine
