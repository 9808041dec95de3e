/*
 * Subscribes to the contacts of the entity's collider and translates the bodies into entities for
 * the two callbacks. An entity without a collider subscribes to nothing.
 */
#include "engine/components/CollisionDetector.hpp"

#include "engine/utils/PhysicsUtils.hpp"
#include "runtime/physics/Body.hpp"

namespace Tolvane::Engine {

void CollisionDetector::OnWake() {
    myCollider = PhysicsUtils::GetCollider(GetEntity());
    if (!myCollider) return;
    myCollider->onContactBegan.Add(*this, &CollisionDetector::OnContactBegan);
    myCollider->onContactEnded.Add(*this, &CollisionDetector::OnContactEnded);
}

void CollisionDetector::OnContactBegan(const rt::Body& other) const {
    if (Entity* partner = FindLivingPartner(other))
        triggerEnteredCallback(GetEntity(), *partner, myCollider->GetCenter());
}

void CollisionDetector::OnContactEnded(const rt::Body& other) const {
    // If either entity has died by now, the end goes unreported, so listeners cannot count on an
    // exit for every entry.
    if (Entity* partner = FindLivingPartner(other)) triggerExitedCallback(GetEntity(), *partner);
}

Entity* CollisionDetector::FindLivingPartner(const rt::Body& other) const {
    if (!IsAlive()) return nullptr;
    Entity* partner = PhysicsUtils::GetEntity(other);
    // Bodies that belong to no entity are dropped here too.
    return partner && partner->IsAlive ? partner : nullptr;
}

}  // namespace Tolvane::Engine
