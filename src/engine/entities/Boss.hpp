#pragma once

#include "engine/entities/HeavySoldier.hpp"

namespace Tolvane::Engine {

/// The champion who rises from the fallen statue of a boss level. Every sixth swing of his is a stomp.
class Boss final : public HeavySoldier {
public:
    Boss() { currentRange = 2; }

    rt::Ref<rt::ParticleEmitter> footEffect;

    void PrepareToFight(const rt::TreeTask& task) override;
    void ShowAttackEffect(ActionAnimation swing) override;

    void AnimationMove() override { rigAnimation->SetAnimation(ActionAnimation::kWalk, {.loop = true}); }
    void AnimationMoveSlowly() override { AnimationMove(); }

    // For trying him out.
    void FaceToHome() const;
    void FaceToEnemy() const;

private:
    void OnShoot() override;
    void Crush(std::span<DamageReceiver* const> receivers, ActionAnimation swing) override;

    /// Swings since the last stomp.
    int numAttack = 0;
};

}  // namespace Tolvane::Engine
