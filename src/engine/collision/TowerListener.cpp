/*
 * Keeps a tower bowman's touchesRearArea flag in step with his contacts and ends his walk home
 * there. Bases mean nothing to him.
 */
#include "engine/collision/TowerListener.hpp"

#include "engine/collision/Zones.hpp"
#include "engine/components/Towering.hpp"
#include "engine/components/Whereabouts.hpp"

namespace Tolvane::Engine {

void TowerListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2, IEntityManager&) {
    const auto* role = entity.Find<Towering>();
    if (!role || ZoneFor(entity, otherEntity) != Zone::kRearArea) return;
    // Recorded whether or not he is retreating; only the call to the role below depends on the
    // retreat.
    entity.Get<Whereabouts>().touchesRearArea = true;
    if (role->IsRetreat()) role->ReachRearArea();
}

void TowerListener::OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager&) {
    if (entity.Find<Towering>() && ZoneFor(entity, otherEntity) == Zone::kRearArea) {
        entity.Get<Whereabouts>().touchesRearArea = false;
    }
}

}  // namespace Tolvane::Engine
