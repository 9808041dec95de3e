#pragma once

#include <memory>

#include "engine/strategy/provider/IProvider.hpp"
#include "engine/strategy/shooter/IShooter.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

class DamageDealer;

/// Lobs an arrow at the target, or as far as the shooter's range when there is none.
class BezierShooter final : public IShooter {
public:
    /// A tower's arrows fly faster and leave a trail.
    BezierShooter(std::unique_ptr<IProvider> provider, DamageDealer& dealer, bool towerPower);

    Entity* Shoot(Shootable& shootable, bool isFake) override;

private:
    std::unique_ptr<IProvider> provider;
    rt::Ref<DamageDealer> dealer;
    bool towerPower;
};

/// Places a ball on the target, which bursts a moment later and strikes every enemy around it.
class MagicShooter final : public IShooter {
public:
    explicit MagicShooter(std::unique_ptr<IProvider> provider) : provider(std::move(provider)) {}

    Entity* Shoot(Shootable& shootable, bool isFake) override;

private:
    std::unique_ptr<IProvider> provider;
};

/// Places a glow on the target, a friend, which heals it a moment later.
class HealerShooter final : public IShooter {
public:
    explicit HealerShooter(std::unique_ptr<IProvider> provider) : provider(std::move(provider)) {}

    Entity* Shoot(Shootable& shootable, bool isFake) override;

private:
    std::unique_ptr<IProvider> provider;
};

/// Summons a minion at the wizard's shoot position.
class MagicSpawner final : public ISpawner {
public:
    Entity* Spawn(Shootable& shootable, bool isFake) override;
};

/// Keeps one `Ray` on the shooter. The shoot position counts from the shooter's own node.
class StraightCaster final : public ICaster {
public:
    explicit StraightCaster(std::unique_ptr<IProvider> provider) : provider(std::move(provider)) {}

    void Begin(Shootable& shootable) override;
    void End() override;
    void Update(Shootable&) override {}  // The ray sweeps by itself.

private:
    std::unique_ptr<IProvider> provider;
    rt::Ref<Entity> ray;
    bool casting = false;
};

}  // namespace Tolvane::Engine
