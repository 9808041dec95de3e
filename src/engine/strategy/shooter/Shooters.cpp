/*
 * Carries out the ranged actions of units: arrows, blasts, healing, summoning and beams. The
 * projectile shooters share one path: MakeProjectile fetches and places the projectile, the
 * shooter loads it, and Launch adds it to the world with a sound. Blast and healing then wait in
 * BurstLater for their effect. Damage or healing is read from the shooter at the moment of the
 * shot, so the delayed part no longer needs the shooter.
 */
#include "engine/strategy/shooter/Shooters.hpp"

#include "engine/components/ArrowMove.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IFactionManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/utils/Sounds.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

/// An arrow is aimed this far above its target's feet, and as far beyond them, so that it passes through the body.
constexpr float kAimOffset = 0.5f;
// Relative to the 1 that ordinary arrows pass to `Fly`.
constexpr float kTowerArrowSpeed = 1.5f;
/// Seconds from the appearance of a spell to its effect.
constexpr float kSpellDelay = 0.2f;
constexpr float kBlastRadius = 2;

/// A projectile of the shooter's side at that place in the level, not yet added to the world.
/// Null for a shooter that has left the world.
Entity* MakeProjectile(IProvider& provider, const Shootable& shooter, rt::Vec3 position) {
    // `world` may be null here. The provider has to answer that with null, as PoolableProvider
    // does, because `world->View` is used right after the check.
    IEntityManager* world = shooter.GetEntityManager().Get();
    Entity* projectile = provider.CreateInstance(world, shooter.GetFaction(), nullptr);
    if (!projectile) return nullptr;
    projectile->GetNode().SetParent(*world->View);
    projectile->GetNode().position = position;
    return projectile;
}

// Call this once the projectile carries its settings, since it enters the world here.
void Launch(Entity& projectile, const Shootable& shooter) {
    shooter.GetEntityManager()->AddEntity(projectile);
    PlaySoundAt(Audio::kAttack, shooter.GetEntity().Type, projectile.GetNode());
}

rt::Action KillAction(Entity& projectile) { return {projectile, &Entity::KillMe}; }

/// After the spell's delay, lets the projectile play its last animation and runs `effect`, if it is still in a world.
template <typename Effect>
void BurstLater(Entity& projectile, ActionAnimation animation, Effect effect) {
    // The projectile may have been killed or taken out of its world during the delay, so both are
    // checked before anything touches it.
    const auto burst = [&projectile, animation, effect] {
        if (!projectile.IsAlive || !projectile.EntityManager) return;
        const bool plays = projectile.Get<RigAnimation>().SetAnimation(animation, {.onEnd = KillAction(projectile)});
        effect(projectile);
        // If no animation started, its end will not come to remove the projectile, so it is
        // removed here. The effect runs first because it still needs the projectile's world and
        // components.
        if (!plays) projectile.KillMe();
    };
    rt::tween::After(kSpellDelay, {projectile, burst});
}

// The blast is measured from the ball and not from the original target. If the target has moved 3
// units away from the ball by then, it is outside the radius of 2 and goes unharmed, while other
// opponents nearby are struck.
void MagicTakeDamage(Entity& ball, FactionType side, float damage) {
    PlaySoundAt(Audio::kWizardExplosion, ball.GetNode());
    const auto receivers = ball.EntityManager->OpponentsOf(side).GetEnemiesInRange(ball.GetPosition(), kBlastRadius);
    for (DamageReceiver* receiver : receivers) {
        if (auto* soldier = receiver->Find<Soldier>()) soldier->AnimationFall();
        if (receiver->GetEntity().Type == EntityType::kStatue)
            PlaySoundAt(Audio::kHitStatueByGiant, receiver->GetNode());
    }
    ball.Get<DamageDealer>().AddReceivers(receivers, damage);
}

}  // namespace

BezierShooter::BezierShooter(std::unique_ptr<IProvider> provider, DamageDealer& dealer, bool towerPower)
    : provider(std::move(provider)), dealer(dealer), towerPower(towerPower) {}

Entity* BezierShooter::Shoot(Shootable& shootable, bool isFake) {
    const rt::Vec3 origin = shootable.GetShootPositions();
    Entity* arrow = MakeProjectile(*provider, shootable, origin);
    if (!arrow) return nullptr;

    arrow->Get<DamageDealer>().isFake = isFake;
    arrow->Get<HasBody>().TrailWillBeOn = towerPower;
    auto& load = arrow->Get<Shootable>();
    load.Amount = shootable.Amount;
    load.Speed = shootable.Speed;
    // The damage is fixed now, so the arrow keeps it whatever happens to the shooter in flight.
    load.carriedDamage = shootable.GetDamage();
    Launch(*arrow, shootable);

    rt::Vec3 aim = origin;
    if (IsLiving(shootable.EnemyTarget)) {
        aim = shootable.EnemyTarget->GetPosition() + rt::Vec3{0, kAimOffset};
    } else {
        aim.x += shootable.Get<Move>().IsFaceToForward() ? dealer->Range : -dealer->Range;
    }
    // Lengthens the shot in its own direction. From x = 2 at a target at x = 6 the aim becomes
    // 6.5, and at a target at x = -3 it becomes -3.5. Without a target, a range of 4 facing
    // forward also gives 6, then 6.5, at the height of the shoot position.
    aim.x += origin.x < aim.x ? kAimOffset : -kAimOffset;
    arrow->Get<ArrowMove>().Fly(aim, KillAction(*arrow), towerPower ? kTowerArrowSpeed : 1);
    return arrow;
}

Entity* MagicShooter::Shoot(Shootable& shootable, bool isFake) {
    // A blast needs a living target to be placed on, unlike an arrow, which can fly without one.
    if (!IsLiving(shootable.EnemyTarget)) return nullptr;
    Entity* ball = MakeProjectile(*provider, shootable, shootable.EnemyTarget->GetPosition());
    if (!ball) return nullptr;

    ball->Get<DamageDealer>().isFake = isFake;
    Launch(*ball, shootable);
    BurstLater(*ball, ActionAnimation::kMagic,
               [side = shootable.GetFaction(), damage = shootable.GetDamage()](Entity& bursting) {
                   MagicTakeDamage(bursting, side, damage);
               });
    return ball;
}

Entity* HealerShooter::Shoot(Shootable& shootable, bool /*isFake*/) {
    // A copy of the reference, because the healer may choose another target before the glow takes
    // effect. The patient is checked again at that time, as it may have died meanwhile.
    const rt::Ref<Entity> patient = shootable.EnemyTarget;
    if (!IsLiving(patient)) return nullptr;
    Entity* glow = MakeProjectile(*provider, shootable, patient->GetPosition());
    if (!glow) return nullptr;

    Launch(*glow, shootable);
    BurstLater(*glow, ActionAnimation::kHealing, [patient, amount = shootable.GetDamage()](Entity& bursting) {
        if (IsLiving(patient)) bursting.Get<DamageDealer>().AddReceiver(patient->Get<DamageReceiver>(), amount);
    });
    return glow;
}

Entity* MagicSpawner::Spawn(Shootable& shootable, bool isFake) {
    const rt::Ref<IEntityManager>& world = shootable.GetEntityManager();
    // A replayed summon creates nothing here.
    if (isFake || !world) return nullptr;
    Entity* minion = world->LevelManager->CreateInstantNewSoldier(
        EntityType::kMinion, shootable.GetFaction(), "class_summoned", shootable.GetShootPositions(), /*limited=*/true);
    if (minion) PlaySoundAt(Audio::kSummonMinion, minion->GetNode());
    return minion;
}

void StraightCaster::Begin(Shootable& shootable) {
    if (casting) return;
    ray = MakeProjectile(*provider, shootable, shootable.GetShootPositions());
    // `casting` is still false at this point, so the next call tries again.
    if (!ray) return;

    casting = true;
    // Moves the ray from the level's view to the shooter's node, so that it follows the shooter.
    ray->GetNode().SetParent(shootable.GetNode());
    ray->Get<Shootable>().Amount = shootable.Amount;
    shootable.GetEntityManager()->AddEntity(*ray);
}

void StraightCaster::End() {
    // The flag is cleared whether or not the ray still exists, so a second call does nothing and a
    // new Begin can follow.
    if (std::exchange(casting, false) && ray) ray->KillMe();
}

}  // namespace Tolvane::Engine
