#pragma once

#include <memory>

#include "engine/components/EntityComponent.hpp"
#include "engine/strategy/weapon/IWeapon.hpp"

namespace Tolvane::Engine {

/// A statue's income. It runs once somebody has started its `Spawner`.
class GoldSpawnable final : public EntityComponent {
public:
    std::unique_ptr<IWeapon> Spawner;
    /// Seconds between two payments.
    float Speed = 20;
    // Gold per second, the second from upgrades.
    int Amount = 0;
    int SkillAmount = 0;

    GoldSpawnable& SetSpawner(std::unique_ptr<IWeapon> spawner);
    /// Tells where a payment is shown.
    GoldSpawnable& SetSpawnPosition(rt::Callback<rt::Vec3()> position);
    rt::Vec3 GetSpawnPositions() const { return spawnPosition_(); }

    /// The gold of one payment.
    int GetGoldsSpawn() const { return static_cast<int>(Speed) * (Amount + SkillAmount); }

    void OnWake() override;

private:
    void Update(float delta) const;

    rt::Callback<rt::Vec3()> spawnPosition_;
};

}  // namespace Tolvane::Engine
