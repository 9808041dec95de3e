#pragma once

#include <vector>

#include "runtime/core/Math.hpp"

namespace Tolvane::Engine {

class DamageReceiver;
class Entity;

/// Finds targets among one side's entities: those that live, are not behind their base, and are nearer than `range`.
class IFactionManager {
public:
    virtual ~IFactionManager() = default;

    /// Everything that an area blow there would strike.
    virtual std::vector<DamageReceiver*> GetEnemiesInRange(rt::Vec3 position, float range) = 0;
    /// Whom to attack, or null: one of the least crowded, soldiers before miners, and a statue only as the last choice.
    virtual Entity* GetNearestEnemyInRange(rt::Vec3 position, float range) = 0;
    /// Whom to heal, or null: the nearest wounded unit.
    virtual Entity* GetNearestInRange(rt::Vec3 position, float range) = 0;
};

}  // namespace Tolvane::Engine
