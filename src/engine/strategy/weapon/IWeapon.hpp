#pragma once

#include "engine/Enums.hpp"
#include "runtime/core/Signal.hpp"

namespace Tolvane::Engine {

class Entity;

/// Decides when a shot or a spawn falls due. Each switch answers whether it changed anything, so one that a weapon
/// does not have answers false.
class IWeapon : public rt::Object {
public:
    explicit IWeapon(WeaponType type) : Type(type) {}

    const WeaponType Type;
    rt::Signal<> EventShootBegan;

    virtual bool BeginShoot(Entity* /*enemyTarget*/) { return false; }
    virtual bool BeginSpawn() { return false; }
    virtual bool EndShoot() { return false; }
    virtual bool EndSpawn() { return false; }
    /// Reloads whether or not it is in use.
    virtual void Update(float delta) = 0;
};

}  // namespace Tolvane::Engine
