#pragma once

namespace Tolvane::Engine {

class Entity;

/// What a walking unit has touched, seen from its side.
enum class Zone { kNone, kOwnBase, kEnemyBase, kRearArea };

Zone ZoneFor(const Entity& unit, const Entity& touched);

constexpr bool IsBase(Zone zone) { return zone == Zone::kOwnBase || zone == Zone::kEnemyBase; }

}  // namespace Tolvane::Engine
