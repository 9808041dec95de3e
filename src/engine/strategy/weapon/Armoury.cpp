/*
 * Builds each kind of weapon from its reloader, shooter and spawner, installs it in the unit's
 * `Shootable` and returns a reference to it. The `Arm` template does the shared part, and each
 * public function then sets the callback through which the weapon reaches its unit. The
 * `Shootable` holds the weapon, so callers must not delete what they get back.
 */
#include "engine/strategy/weapon/Armoury.hpp"

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/ProjectileTemplates.hpp"
#include "engine/strategy/provider/PoolableProvider.hpp"
#include "engine/strategy/shooter/Shooters.hpp"

namespace Tolvane::Engine {

namespace {

std::unique_ptr<IReloader> MakeReloader(const Entity& unit) {
    // `Speed` serves as the cooldown itself, so a larger value means slower attacks. It is copied
    // here, and a later change to it does not reach this reloader.
    return std::make_unique<AutoReloader>(unit.Get<Shootable>().Speed);
}

// `parts` must follow the order of the weapon's constructor, between the type at the front and the
// `Shootable` at the end.
template <typename Weapon, typename... Parts>
Weapon& Arm(const Entity& unit, WeaponType type, Parts... parts) {
    auto& shootable = unit.Get<Shootable>();
    shootable.SetWeapon(std::make_unique<Weapon>(type, std::move(parts)..., shootable));
    return static_cast<Weapon&>(*shootable.Weapon);
}

}  // namespace

MeleeWeapon& ArmForMelee(const Entity& unit, rt::Action onShoot) {
    auto& weapon = Arm<MeleeWeapon>(unit, WeaponType::kMelee, MakeReloader(unit));
    weapon.SetOnShoot(std::move(onShoot));
    return weapon;
}

ShootWeapon& ArmWithBow(const Entity& unit, BowKind kind, rt::Action onShoot) {
    auto shooter = std::make_unique<BezierShooter>(std::make_unique<PoolableProvider>(kArrowTemplate),
                                                   unit.Get<DamageDealer>(), kind == BowKind::kTower);
    auto& weapon = Arm<ShootWeapon>(unit, WeaponType::kArrow, MakeReloader(unit), std::move(shooter));
    weapon.SetOnShoot(std::move(onShoot));
    // Read once, when the unit is armed; the weapon passes the flag on with every shot.
    weapon.isFake = !unit.Get<DuelLink>().CanUpdate();
    return weapon;
}

MagicWeapon& ArmWithMagic(const Entity& unit, float secondsBetweenSummons, ReleaseCallback onShoot) {
    auto shooter = std::make_unique<MagicShooter>(std::make_unique<PoolableProvider>(kMagicTemplate));
    // The summon reloader comes first and the spell reloader third. Both convert to `IReloader`,
    // so swapping them would compile and exchange the two rates. The summon callback is left for
    // the caller to set.
    auto& weapon = Arm<MagicWeapon>(unit, WeaponType::kMagic, std::make_unique<AutoReloader>(secondsBetweenSummons),
                                    std::make_unique<MagicSpawner>(), MakeReloader(unit), std::move(shooter));
    weapon.SetOnShoot(std::move(onShoot));
    weapon.isFake = !unit.Get<DuelLink>().CanUpdate();
    return weapon;
}

HealerWeapon& ArmForHealing(const Entity& unit, ReleaseCallback onShoot) {
    auto shooter = std::make_unique<HealerShooter>(std::make_unique<PoolableProvider>(kHealeeTemplate));
    auto& weapon = Arm<HealerWeapon>(unit, WeaponType::kHealer, MakeReloader(unit), std::move(shooter));
    weapon.SetOnShoot(std::move(onShoot));
    return weapon;
}

}  // namespace Tolvane::Engine
