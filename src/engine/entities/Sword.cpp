/*
 * Fights as a swordsman: he approaches, picks a swing, lands it and may throw his enemy. OnShoot
 * starts the animation, whose callbacks bring the damage and then the end of the attack. The combo
 * count links the swings, since ChooseSwing can reset it and each landed hit raises it.
 */
#include "engine/entities/Sword.hpp"

#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"
#include "engine/strategy/weapon/Armoury.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void Sword::SetupWeapon() { ArmForMelee(*this, {*this, &Sword::OnShoot}); }

void Sword::PrepareToFight(const rt::TreeTask& task) {
    // Until his first hit lands he closes in to arm's length himself; afterwards the shared
    // preparation takes over.
    isFirstAttack ? PrepareToFirstFight(task) : Soldier::PrepareToFight(task);
}

void Sword::PrepareToFirstFight(const rt::TreeTask& task) {
    PrepareByApproach(task, engagement->HasLiveTarget(), kSquaredArmsLength);
}

ActionAnimation Sword::ChooseSwing() {
    if (IsCombo && !IsPvP()) {
        combo = 0;
        return ActionAnimation::kSlashCombo;
    }
    return rt::SimulationRandom().Below(2) == 0 ? ActionAnimation::kSlash : ActionAnimation::kStab;
}

void Sword::OnShoot() {
    const Entity* target = TargetOrStop();
    if (!target) return;

    auto& move = Get<Move>();
    ActionAnimation swing = ChooseSwing();
    if (ChooseStrike()) {  // Unlike the others, he never spends his strike.
        move.JumpToSlash();
        swing = ActionAnimation::kAttackRunning;
    }
    move.StopMoving();
    move.FaceToPoint(target->GetPosition());
    if (rigAnimation->SetAnimation(
            swing, {.onHit = {*this, &Sword::TakeDamageMelee}, .onEnd = {*this, &Sword::FinishAttack}})) {
        // Sent only when the animation has started, so a refused swing isn't reported.
        SendFightInformation(*target, swing);
    }
}

void Sword::TakeDamageMelee() {
    if (!IsAlive) return;
    Soldier::TakeDamageMelee();
    isFirstAttack = false;
    // The increment stands left of the &&, so hits are counted even with IsBeatenThrown off.
    if (RollThrow(++combo) && IsBeatenThrown) engagement->ThrowEnemy();
}

void Sword::FightFromInformation(Entity& enemy, ActionAnimation animation) {
    if (!BeginReplay(enemy)) return;
    if (animation == ActionAnimation::kJumpSlash) Get<Move>().JumpToSlash();
    rigAnimation->SetAnimation(animation);
}

}  // namespace Tolvane::Engine
