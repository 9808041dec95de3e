/*
 * Decides whether this side drives an entity, and forwards its events to its `IEntityPvp`.
 * `FindIdentity` yields null outside a duel, so every report then drops out at the same check.
 * Animations and fights are sent only by the side that drives the entity, while damage, spawning
 * and death are sent without that check.
 */
#include "engine/components/DuelLink.hpp"

#include "engine/components/FactionComponent.hpp"

namespace Tolvane::Engine {

bool DuelLink::CanUpdate() const { return !isPvp || Get<FactionComponent>().IsAlly(); }

// The report goes out for either side's entity; only the answer depends on the side.
bool DuelLink::ReportDamage(float amount) const {
    if (IEntityPvp* identity = FindIdentity()) identity->SendTakeDame(amount);
    return !isPvp || Get<FactionComponent>().IsEnemy();
}

void DuelLink::SendAnimation(ActionAnimation animation) const {
    if (IEntityPvp* identity = FindIdentity(); identity && CanUpdate()) identity->SendAnimation(animation);
}

void DuelLink::SendFightInformation(const Entity& target, ActionAnimation animation) const {
    IEntityPvp* identity = FindIdentity();
    if (!identity || !CanUpdate()) return;
    // The target is named by its own ID, so nothing is sent for one without an `IEntityPvp`.
    if (const auto* other = target.Find<IEntityPvp>()) identity->SendFightInformation(other->GetEntityID(), animation);
}

void DuelLink::SendStopFighting() const {
    if (IEntityPvp* identity = FindIdentity(); identity && CanUpdate()) identity->SendStopFighting();
}

void DuelLink::SendSpawnInformation() const {
    if (IEntityPvp* identity = FindIdentity()) identity->SendSpawnInformation();
}

void DuelLink::SendDie() const {
    if (IEntityPvp* identity = FindIdentity()) identity->SendDie();
}

}  // namespace Tolvane::Engine
