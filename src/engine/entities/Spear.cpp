/*
 * Drives a spearman's thrusts, his shield block and the replay of an attack reported in a duel.
 * Init hooks the block onto DamageReceiver, and SetupWeapon hands over OnShoot as the melee
 * attack. An attack then continues through animation callbacks: TakeDamageMelee on the hit,
 * FinishAttack at the end.
 */
#include "engine/entities/Spear.hpp"

#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Move.hpp"
#include "engine/strategy/weapon/Armoury.hpp"
#include "engine/utils/Sounds.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void Spear::Init() {
    Soldier::Init();
    Get<DamageReceiver>().SetOnDefense({*this, &Spear::DefenseDamage});
}

void Spear::SetupWeapon() { ArmForMelee(*this, {*this, &Spear::OnShoot}); }

void Spear::OnShoot() {
    const Entity* target = CanUpdate() ? TargetOrStop() : nullptr;
    if (!target) return;

    ActionAnimation thrust = rt::SimulationRandom().Below(2) == 0 ? ActionAnimation::kStab2 : ActionAnimation::kStab;
    // A charge replaces the thrust drawn above. The draw comes first and is made either way, so a
    // strike takes no fewer simulation random numbers here than a plain thrust.
    if (ChooseStrike()) {
        ResetStriker();
        thrust = ActionAnimation::kAttackRunning;
    }
    Get<Move>().StopMoving();
    rigAnimation->SetAnimation(thrust,
                               {.onHit = {*this, &Spear::TakeDamageMelee}, .onEnd = {*this, &Spear::FinishAttack}});
    SendFightInformation(*target, thrust);
}

// A block that ends with no action after it left him frozen in its last frame until he next moved or struck.
void Spear::DefenseDamage() {
    PlaySoundAt(Audio::kDefense, GetNode());
    Perform(ActionAnimation::kDefend, {.onEnd = ThenIdle()});
}

void Spear::UpdateAnimation(ActionAnimation animation) {
    if (animation == ActionAnimation::kDefend) {
        rigAnimation->SetAnimationForce(animation, false);
    } else {
        Soldier::UpdateAnimation(animation);
    }
}

void Spear::FightFromInformation(Entity& enemy, ActionAnimation animation) {
    // A unit that doesn't replay the attack skips the animation, and on the ally side it also
    // drops its fight at once.
    if (BeginReplay(enemy)) {
        rigAnimation->SetAnimation(animation, {.onEnd = {*this, &Spear::OnAfterShoot}});
    } else if (IsAlly()) {
        StopFightingImmediately();
    }
}

}  // namespace Tolvane::Engine
