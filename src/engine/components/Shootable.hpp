#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/components/EntityComponent.hpp"
#include "engine/strategy/weapon/IWeapon.hpp"

namespace Tolvane::Engine {

class IControlManager;

/// An entity's attack and defence values, its weapon, and the booster effects that it has taken on.
class Shootable final : public EntityComponent {
public:
    // What every step reads, from the weapon to the manager of boosters, comes first; the tables of modifiers after.
    std::unique_ptr<IWeapon> Weapon;
    rt::Ref<Entity> EnemyTarget;

    /// Seconds between two attacks.
    float Speed = 0;
    float SkillSpeed = 1;
    float BoostSpeed = 1;

    /// The least and the most damage of a blow.
    std::array<float, 2> Amount{};
    float ChargeAmount = 0;
    float SkillDamage = 0;
    float BoostDamage = 1;

    bool BoosterSpeedEnable = false;
    bool BoosterDamageEnable = false;
    bool BoosterDefenseEnable = false;
    bool BoosterLaserEnable = false;

    // Chances in percent to block a blow, which add up.
    int DefensePercent = 0;
    int SkillDefense = 0;
    int BoostDefense = 0;

private:
    rt::Ref<IControlManager> controlManager;

public:
    std::map<std::string, float> DamageStats;
    std::map<std::string, int> DefenseStats;
    /// A projectile's damage as its shooter rolled it; no modifier applies to it again.
    std::optional<float> carriedDamage;

    Shootable& SetWeapon(std::unique_ptr<IWeapon> weapon);
    /// Tells where projectiles start.
    Shootable& SetShootPosition(rt::Callback<rt::Vec3()> position);
    rt::Vec3 GetShootPositions() const { return shootPositionCallback(); }

    /// Rolls the damage of one blow.
    float GetDamage() const;
    float GetDamageCharge() const;
    /// 0 while the unit walks.
    int GetDefense() const;
    /// A flat bonus on an ally's blows, until it is set back to 0.
    void SetCustomDamage(float value) { customDamage = value; }
    FactionType GetFaction() const;

    /// Takes on or drops the effects that its side's boosters have for its type.
    void CheckApplyBooster();
    void ShowBoosterEffect() const;
    void StopBoosterEffect() const;

    void OnWake() override;

private:
    void Begin();
    void Update(float delta);
    bool FollowBooster(IDBooster effect, bool& taken) const;
    int GetBoosterAmount(IDBooster effect) const;

    rt::Callback<rt::Vec3()> shootPositionCallback;
    float customDamage = 0;
};

}  // namespace Tolvane::Engine
