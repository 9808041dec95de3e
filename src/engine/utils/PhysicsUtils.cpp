/*
 * Maps between entities and their bodies, and solves the launch velocity of a ballistic flight.
 */
#include "engine/utils/PhysicsUtils.hpp"

#include "engine/entities/Entity.hpp"
#include "runtime/physics/Physics.hpp"

namespace Tolvane::Engine {

namespace PhysicsUtils {

Entity* GetEntity(const rt::Body& collider) { return collider.GetNode().Find<Entity>(); }

rt::Body* GetCollider(const Entity& entity) { return entity.Find<rt::Body>(); }

rt::Vec2 CalculateVelocity(rt::Vec3 from, rt::Vec3 to, float time) {
    constexpr float kShortestFlight = 1e-3f;  // A flight over no distance takes no time.
    time = std::max(time, kShortestFlight);
    // Half of gravity times time cancels the fall: with gravity 10 and 2 seconds between equal
    // heights, it is 10 upwards.
    const float lift = std::abs(rt::GetPhysics().gravity.y) * 0.5f * time;
    return {(to.x - from.x) / time, (to.y - from.y) / time + lift};
}

}  // namespace PhysicsUtils

}  // namespace Tolvane::Engine
