#pragma once

#include "engine/strategy/weapon/Weapons.hpp"

namespace Tolvane::Engine {

// Each of these puts a weapon together, reloading at the unit's attack speed, and hands it to the unit's `Shootable`.

enum class BowKind { kField, kTower };

/// An attack that the unit lets go of when its animation is ready.
using ReleaseCallback = rt::Callback<void(rt::Action release)>;

MeleeWeapon& ArmForMelee(const Entity& unit, rt::Action onShoot);
ShootWeapon& ArmWithBow(const Entity& unit, BowKind kind, rt::Action onShoot);
MagicWeapon& ArmWithMagic(const Entity& unit, float secondsBetweenSummons, ReleaseCallback onShoot);
HealerWeapon& ArmForHealing(const Entity& unit, ReleaseCallback onShoot);

}  // namespace Tolvane::Engine
