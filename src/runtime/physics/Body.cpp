/*
 * Registers a body with the physics while it is enabled and locates its box.
 */
#include "runtime/physics/Body.hpp"

#include "runtime/physics/Physics.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {

Vec2 Body::GetCenter() const {
    const Affine transform = GetNode().GetWorldTransform();
    // Normalised, so that the node's scale does not stretch the offset.
    const Vec2 up = transform.yAxis.Normalized();
    return transform.origin + Vec2{up.y, -up.x} * offset.x + up * offset.y;
}

void Body::OnEnable() { GetPhysics().Add(*this); }

void Body::OnDisable() { GetPhysics().Remove(*this); }

}  // namespace rt
