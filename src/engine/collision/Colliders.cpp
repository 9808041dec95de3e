/*
 * Builds the physics box for an entity and sets, as bit masks, what the box is and which kinds it
 * touches.
 */
#include "engine/collision/Colliders.hpp"

#include "runtime/scene/Node.hpp"

namespace Tolvane::Engine {
namespace {

// Kinds count from 0, so kZone, the third, gives 1 << 2 = 4, and several kinds can be joined with
// |.
constexpr std::uint16_t Bit(ColliderKind kind) { return static_cast<std::uint16_t>(1U << static_cast<unsigned>(kind)); }

}  // namespace

rt::Body& AddCollider(rt::Node& node, ColliderKind kind, rt::Vec2 size, rt::Vec2 offset) {
    using enum ColliderKind;
    auto& body = node.Add<rt::Body>();
    body.size = size;
    body.offset = offset;
    body.category = Bit(kind);
    switch (kind) {
        case kUnit:
            body.type = rt::BodyType::Kinematic;
            // Each pair is listed from both sides: kUnit names kZone here, and kZone names kUnit
            // below. Keep them mirrored when adding a kind.
            body.touches = Bit(kStatue) | Bit(kZone) | Bit(kProjectile);
            break;
        case kStatue:
            body.type = rt::BodyType::Static;
            body.touches = Bit(kUnit) | Bit(kProjectile);
            break;
        case kZone:
            body.type = rt::BodyType::Static;
            body.touches = Bit(kUnit);
            break;
        case kProjectile:
            body.type = rt::BodyType::Dynamic;
            body.touches = Bit(kUnit) | Bit(kStatue);
            break;
    }
    return body;
}

}  // namespace Tolvane::Engine
