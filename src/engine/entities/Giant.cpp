/*
 * Turns a live target into one heavy blow. OnShoot picks the swing, sends it over the duel link
 * and hands it to Swing, whose hit moment comes back through ShowAttackEffect and then Crush.
 */
#include "engine/entities/Giant.hpp"

#include "engine/components/Engagement.hpp"

namespace Tolvane::Engine {

void Giant::PrepareToFight(const rt::TreeTask& task) {
    // Compared with a squared distance, so the giant stops to fight about three units from his
    // target.
    constexpr float kSquaredReach = 9;
    PrepareByApproach(task, engagement->HasLiveTarget(), kSquaredReach);
}

void Giant::OnShoot() {
    const Entity* target = CanUpdate() ? TargetOrStop() : nullptr;
    if (!target) return;

    ActionAnimation swing = DrawFullSwing();
    if (ChooseStrike()) {
        ResetStriker();
        swing = ActionAnimation::kAttackRunning;
    }
    SendFightInformation(*target, swing);
    Swing(swing, target->GetPosition());
}

void Giant::ShowAttackEffect(ActionAnimation swing) {
    if (IsShortSwing(swing)) {
        currentRange = 1;
    } else {
        // Above 2, the range from which HeavySoldier lands a blow ahead of the body instead of on
        // the target.
        currentRange = 2.5f;
        PlayEffect(*attackEffect);
    }
}

void Giant::Crush(std::span<DamageReceiver* const> receivers, ActionAnimation swing) {
    DealDamage(receivers);
    KnockDown(receivers, swing);
}

void Giant::FightFromInformation(Entity& enemy, ActionAnimation animation) {
    engagement->enemy = enemy;
    if (enemy.IsAlive) PlayHarmless(ChooseActionAnimation(enemy.GetPosition(), animation), {});
}

}  // namespace Tolvane::Engine
