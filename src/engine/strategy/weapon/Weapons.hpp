#pragma once

#include <memory>

#include "engine/strategy/shooter/IShooter.hpp"
#include "engine/strategy/timing/Reloader.hpp"
#include "engine/strategy/weapon/IWeapon.hpp"
#include "runtime/core/Math.hpp"

namespace Tolvane::Engine {

/// A weapon that is aimed at one target and falls due whenever it has reloaded.
class AimedWeapon : public IWeapon {
public:
    bool BeginShoot(Entity* enemyTarget) override;
    bool EndShoot() override { return std::exchange(shooting, false); }
    void Update(float delta) override;

    float GetProgress() const { return reloader->GetProgress(); }
    bool IsReady() const { return reloader->IsReady(); }

protected:
    AimedWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable);

    /// Begins shooting without announcing it.
    bool Aim(Entity* enemyTarget);
    virtual void Fire() = 0;

    rt::Ref<Shootable> shootable;

private:
    std::unique_ptr<IReloader> reloader;
    bool shooting = false;
};

/// Tells its unit when a blow is due; the unit lands it.
class MeleeWeapon final : public AimedWeapon {
public:
    MeleeWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable)
        : AimedWeapon(type, std::move(reloader), shootable) {}

    void SetOnShoot(rt::Action callback) { shootCallback = std::move(callback); }

private:
    void Fire() override { shootCallback(); }

    rt::Action shootCallback;
};

/// A bow: it tells its unit to draw, and releases the arrow `Delay` seconds of unscaled time later.
class ShootWeapon final : public AimedWeapon {
public:
    ShootWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                Shootable& shootable)
        : AimedWeapon(type, std::move(reloader), shootable), shooter(std::move(shooter)) {}

    float Delay = 0;
    bool isFake = false;
    /// Kept for whoever aims the weapon by hand; a shot goes where its shooter decides.
    rt::Vec3 Destination;

    void SetOnShoot(rt::Action callback) { shootCallback = std::move(callback); }
    void SetDelayShoot(float seconds) { Delay = seconds; }

private:
    void Fire() override;
    void Release();

    std::unique_ptr<IShooter> shooter;
    rt::Action shootCallback;
};

/// Hands its unit a heal to release when its animation is ready.
class HealerWeapon final : public AimedWeapon {
public:
    HealerWeapon(WeaponType type, std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter,
                 Shootable& shootable)
        : AimedWeapon(type, std::move(shootReloader), shootable), shooter(std::move(shooter)) {}

    /// Kept for whoever aims the weapon by hand; a heal goes to its patient.
    rt::Vec3 Destination;

    void SetOnShoot(rt::Callback<void(rt::Action release)> callback) { shootCallback = std::move(callback); }

    float GetShootProgress() const { return GetProgress(); }
    bool ShootIsReady() const { return IsReady(); }

private:
    void Fire() override;
    void Release();

    std::unique_ptr<IShooter> shooter;
    rt::Callback<void(rt::Action release)> shootCallback;
};

/// A wizard's staff: spells and summons reload apart, and each is handed to the unit to release.
class MagicWeapon final : public AimedWeapon {
public:
    using Summon = rt::Callback<Entity*()>;

    MagicWeapon(WeaponType type, std::unique_ptr<IReloader> spawnReloader, std::unique_ptr<ISpawner> spawner,
                std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter, Shootable& shootable);

    bool isFake = false;
    /// Kept for whoever aims the weapon by hand; a spell lands on its target.
    rt::Vec3 Destination;

    bool BeginShoot(Entity* enemyTarget) override { return Aim(enemyTarget); }
    bool BeginSpawn() override;
    bool EndSpawn() override { return std::exchange(spawning, false); }
    void Update(float delta) override;

    void SetOnShoot(rt::Callback<void(rt::Action release)> callback) { shootCallback = std::move(callback); }
    void SetOnSpawn(rt::Callback<void(Summon summon)> callback) { spawnCallback = std::move(callback); }

    float GetSpawnProgress() const { return spawnReloader->GetProgress(); }
    bool SpawnIsReady() const { return spawnReloader->IsReady(); }
    float GetShootProgress() const { return GetProgress(); }
    bool ShootIsReady() const { return IsReady(); }

    // At once, whatever the reloaders say.
    Entity* SpawnForce();
    void ShootForce();

private:
    void Fire() override;

    std::unique_ptr<IReloader> spawnReloader;
    std::unique_ptr<ISpawner> spawner;
    std::unique_ptr<IShooter> shooter;
    bool spawning = false;
    rt::Callback<void(rt::Action release)> shootCallback;
    rt::Callback<void(Summon summon)> spawnCallback;
};

/// A statue's laser: a beam and its hum for as long as it is on.
class RayWeapon final : public IWeapon {
public:
    RayWeapon(WeaponType type, std::unique_ptr<ICaster> caster, Shootable& shootable);
    ~RayWeapon() override;

    bool BeginShoot(Entity* enemyTarget) override;
    bool EndShoot() override;
    void Update(float delta) override;

private:
    void StopSound();

    std::unique_ptr<ICaster> caster;
    rt::Ref<Shootable> shootable;
    bool shooting = false;
    int SoundLoopIndex = -1;
};

/// Tells a statue when its income is due.
class GoldSpawner final : public IWeapon {
public:
    GoldSpawner(WeaponType type, std::unique_ptr<IReloader> reloader) : IWeapon(type), reloader(std::move(reloader)) {}

    bool BeginSpawn() override;
    bool EndSpawn() override { return std::exchange(spawning, false); }
    void Update(float delta) override;

    void SetOnSpawn(rt::Action callback) { spawnCallback = std::move(callback); }

private:
    std::unique_ptr<IReloader> reloader;
    bool spawning = false;
    rt::Action spawnCallback;
};

}  // namespace Tolvane::Engine
