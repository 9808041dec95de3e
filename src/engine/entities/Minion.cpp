/*
 * Gives a summoned fighter delayed run and idle loops around an ordinary melee attack. LoopSoon
 * stores the loop wanted and starts a short timer; the slash, the slow walk and a stop kill that
 * timer first, so that a stale loop can't replace them.
 */
#include "engine/entities/Minion.hpp"

#include "engine/components/Move.hpp"
#include "engine/strategy/weapon/Armoury.hpp"

namespace Tolvane::Engine {

void Minion::SetupWeapon() { ArmForMelee(*this, {*this, &Minion::OnShoot}); }

void Minion::LoopSoon(ActionAnimation action) {
    constexpr float kDelay = 0.2f;
    nextLoop_ = action;
    // A timer that is running isn't restarted. If a run and then an idle are asked for within 0.2,
    // only the idle plays, counted from the first request.
    if (loopDelay_.IsPlaying() || rigAnimation->GetCurrentAnimation() == action) return;
    loopDelay_ = rt::tween::After(kDelay, {*this, &Minion::PlayNextLoop});
}

// A loop asked for just before a throw would otherwise start in the air, in place of the flight.
void Minion::PlayNextLoop() {
    if (!Get<Move>().IsThrown()) PerformLoop(nextLoop_);
}

void Minion::AnimationMoveSlowly() {
    loopDelay_.Kill();
    PerformLoop(ActionAnimation::kRun);
}

void Minion::StopAnimation() {
    loopDelay_.Kill();
    Soldier::StopAnimation();
}

void Minion::OnShoot() {
    const Entity* target = TargetOrStop();
    if (!target) return;
    loopDelay_.Kill();
    rigAnimation->SetAnimation(ActionAnimation::kSlash,
                               {.onHit = {*this, &Minion::TakeDamageMelee}, .onEnd = {*this, &Minion::OnAfterShoot}});
    SendFightInformation(*target, ActionAnimation::kSlash);
}

void Minion::FightFromInformation(Entity& enemy, ActionAnimation animation) {
    // The enemy is stored even when the replay is refused, as it is for a unit not on the enemy
    // side or when either fighter is dead.
    if (!BeginReplay(enemy)) return;
    Get<Move>().StopMoving();
    StopAnimation();
    rigAnimation->SetAnimation(animation);
}

}  // namespace Tolvane::Engine
