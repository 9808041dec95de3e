/*
 * Runs weapons from begin and end switches and a regular `Update`. Reloaders count on every
 * update, but a finished reload fires and restarts only while its switch is on. Firing calls back
 * into the unit: melee and gold leave the rest to it, healing and magic pass it a release to call
 * later, and the bow schedules its own release. The ray has no reloader and updates its caster for
 * as long as it is on.
 */
#include "engine/strategy/weapon/Weapons.hpp"

#include "engine/components/Shootable.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {

AimedWeapon::AimedWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable)
    : IWeapon(type), shootable(shootable), reloader(std::move(reloader)) {}

bool AimedWeapon::Aim(Entity* enemyTarget) {
    // `exchange` sets the flag and yields its old value, so a second begin returns before it
    // touches the target.
    if (std::exchange(shooting, true)) return false;
    shootable->EnemyTarget = enemyTarget;
    return true;
}

bool AimedWeapon::BeginShoot(Entity* enemyTarget) {
    if (!Aim(enemyTarget)) return false;
    EventShootBegan();
    return true;
}

void AimedWeapon::Update(float delta) {
    reloader->Update(delta);
    // `shooting` is tested first because `Reload` resets the timer. An idle weapon thus keeps its
    // finished reload and fires on the first update after it begins. One update fires at most
    // once: with a cooldown of 1, a delta of 2.5 gives one shot and the rest is dropped.
    if (shooting && reloader->Reload()) Fire();
}

void ShootWeapon::Fire() {
    shootCallback();
    // `EndShoot` only clears the flag, so an arrow already scheduled here is not called back by
    // it.
    rt::tween::After(Delay, {*this, &ShootWeapon::Release}).In(rt::TimeBase::Unscaled);
}

void ShootWeapon::Release() { shooter->Shoot(*shootable, isFake); }

void HealerWeapon::Fire() { shootCallback({*this, &HealerWeapon::Release}); }

void HealerWeapon::Release() { shooter->Shoot(*shootable, false); }

MagicWeapon::MagicWeapon(WeaponType type, std::unique_ptr<IReloader> spawnReloader, std::unique_ptr<ISpawner> spawner,
                         std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter,
                         Shootable& shootable)
    : AimedWeapon(type, std::move(shootReloader), shootable),
      spawnReloader(std::move(spawnReloader)),
      spawner(std::move(spawner)),
      shooter(std::move(shooter)) {}

bool MagicWeapon::BeginSpawn() {
    if (std::exchange(spawning, true)) return false;
    // Only the summon switch raises the event; this weapon's `BeginShoot` aims without it.
    EventShootBegan();
    return true;
}

void MagicWeapon::Update(float delta) {
    spawnReloader->Update(delta);
    // Summons and spells have separate switches and timers, so both can fall due in one update,
    // the summon first.
    if (spawning && spawnReloader->Reload()) spawnCallback({*this, &MagicWeapon::SpawnForce});
    AimedWeapon::Update(delta);
}

void MagicWeapon::Fire() { shootCallback({*this, &MagicWeapon::ShootForce}); }

Entity* MagicWeapon::SpawnForce() { return spawner->Spawn(*shootable, isFake); }

void MagicWeapon::ShootForce() { shooter->Shoot(*shootable, isFake); }

RayWeapon::RayWeapon(WeaponType type, std::unique_ptr<ICaster> caster, Shootable& shootable)
    : IWeapon(type), caster(std::move(caster)), shootable(shootable) {}

// The weapon may be destroyed with the beam still on, and the looping sound must not outlast it.
RayWeapon::~RayWeapon() { StopSound(); }

bool RayWeapon::BeginShoot(Entity* /*enemyTarget*/) {
    if (std::exchange(shooting, true)) return false;
    if (auto* audio = ServiceLocator::Find<AudioManager>())
        SoundLoopIndex = audio->PlayLoopSound(Audio::kLaser, &shootable->GetNode());
    caster->Begin(*shootable);
    // Updates once at once, so that the beam need not wait for the weapon's next `Update`.
    caster->Update(*shootable);
    EventShootBegan();
    return true;
}

bool RayWeapon::EndShoot() {
    if (!std::exchange(shooting, false)) return false;
    StopSound();
    caster->End();
    return true;
}

void RayWeapon::Update(float /*delta*/) {
    if (shooting) caster->Update(*shootable);
}

void RayWeapon::StopSound() {
    // The channel is cleared as it is read, so a second call, such as the destructor's after
    // `EndShoot`, finds nothing to stop.
    const int channel = std::exchange(SoundLoopIndex, AudioManager::kNoChannel);
    if (channel == AudioManager::kNoChannel) return;
    if (auto* audio = ServiceLocator::Find<AudioManager>()) audio->StopLoopSound(channel);
}

bool GoldSpawner::BeginSpawn() {
    if (std::exchange(spawning, true)) return false;
    EventShootBegan();
    return true;
}

void GoldSpawner::Update(float delta) {
    reloader->Update(delta);
    if (spawning && reloader->Reload()) spawnCallback();
}

}  // namespace Tolvane::Engine
