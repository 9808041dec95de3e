#pragma once

#include "runtime/core/Math.hpp"

namespace rt {
class Body;
}

namespace Tolvane::Engine {

class Entity;

namespace PhysicsUtils {

/// Null for a body that belongs to no entity.
Entity* GetEntity(const rt::Body& collider);
/// Null for an entity without a body.
rt::Body* GetCollider(const Entity& entity);

/// The launch velocity that carries a body from one point to the other in `time` seconds under gravity.
rt::Vec2 CalculateVelocity(rt::Vec3 from, rt::Vec3 to, float time);

}  // namespace PhysicsUtils

}  // namespace Tolvane::Engine
