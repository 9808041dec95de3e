#pragma once

#include "runtime/physics/Body.hpp"

namespace Tolvane::Engine {

/// What a box is for. Only the pairs that some contact rule cares about ever touch: units pass each other unnoticed.
enum class ColliderKind {
    kUnit,        ///< Touches statues, zones and projectiles.
    kStatue,      ///< Touches units and projectiles.
    kZone,        ///< A base, a rear area or a mine. Touches units.
    kProjectile,  ///< Touches units and statues.
};

/// Gives an entity's node its box: a unit's is kinematic, a projectile's dynamic, and the others are static.
rt::Body& AddCollider(rt::Node& node, ColliderKind kind, rt::Vec2 size, rt::Vec2 offset = {});

}  // namespace Tolvane::Engine
