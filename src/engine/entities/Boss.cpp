/*
 * Drives a heavy fighter through a six-beat cycle of swings: the shot handler picks the swing and
 * aims it at the target, and the effect hook sets the reach and particles that go with it.
 */
#include "engine/entities/Boss.hpp"

#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"

namespace Tolvane::Engine {

void Boss::PrepareToFight(const rt::TreeTask& task) {
    constexpr float kSquaredReach = 20;
    PrepareByApproach(task, engagement->HasValidTarget(), kSquaredReach);
}

void Boss::OnShoot() {
    constexpr int kSwingsPerStomp = 6;
    const Entity* target = TargetOrStop();
    if (!target) return;
    // Counted up before the test, so from 0 five drawn swings pass and the sixth wraps back to 0.
    numAttack = (numAttack + 1) % kSwingsPerStomp;
    Swing(numAttack == 0 ? ActionAnimation::kAttack3 : DrawFullSwing(), target->GetPosition());
}

void Boss::ShowAttackEffect(ActionAnimation swing) {
    if (IsShortSwing(swing)) {
        currentRange = 1;
    } else if (swing == ActionAnimation::kAttack3) {
        currentRange = 4;
        PlayEffect(*footEffect);
    } else {
        currentRange = 2;
        PlayEffect(*attackEffect);
    }
}

void Boss::Crush(std::span<DamageReceiver* const> receivers, ActionAnimation swing) {
    KnockDown(receivers, swing);
    DealDamage(receivers);
}

void Boss::FaceToHome() const { Get<Move>().FaceToHome(); }

void Boss::FaceToEnemy() const { Get<Move>().FaceToEnemy(); }

}  // namespace Tolvane::Engine
