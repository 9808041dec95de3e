/*
 * Sorts what a soldier touched into a zone, then updates his Whereabouts and his Soldiering role
 * to match. Entities without that role are ignored.
 */
#include "engine/collision/SoldierListener.hpp"

#include "engine/collision/Zones.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Wizard.hpp"

namespace Tolvane::Engine {

void SoldierListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2, IEntityManager&) {
    auto* role = entity.Find<Soldiering>();
    const Zone zone = role ? ZoneFor(entity, otherEntity) : Zone::kNone;
    if (zone == Zone::kNone) return;

    auto& whereabouts = entity.Get<Whereabouts>();
    whereabouts.SetBehindTheBase();
    if (zone == Zone::kRearArea) {
        // Set before the role is told, the reverse of the miner's order, so ReachRearArea already
        // finds him touching the area.
        whereabouts.touchesRearArea = true;
        role->ReachRearArea();
        whereabouts.RetreatByPassTheBase();
    } else if (zone == Zone::kEnemyBase) {
        role->ReachEnemyBase();
    }
}

void SoldierListener::OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager&) {
    auto* role = entity.Find<Soldiering>();
    const Zone zone = role ? ZoneFor(entity, otherEntity) : Zone::kNone;
    if (zone == Zone::kNone) return;

    auto& whereabouts = entity.Get<Whereabouts>();
    whereabouts.SetBehindTheBase();
    if (zone == Zone::kRearArea) whereabouts.touchesRearArea = false;
    if (zone == Zone::kEnemyBase) role->LeaveEnemyBase();

    // A retreating soldier stops here, so he neither starts a wizard's spawning nor counts as
    // leaving the rear area.
    if (role->State == SoldierState::kRetreat) {
        if (zone == Zone::kOwnBase) whereabouts.RetreatByPassTheBase();
        return;
    }
    // Leaving either side's base starts the spawning; leaving a rear area does not.
    if (auto* wizard = entity.Find<Wizard>(); wizard && IsBase(zone)) wizard->StartToSpawn();
    whereabouts.LeavingRearArea();
}

}  // namespace Tolvane::Engine
