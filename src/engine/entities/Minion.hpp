#pragma once

#include "engine/entities/Soldier.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {

/// A wizard's summoned fighter. It is slow to start and stop running.
class Minion final : public Soldier {
public:
    void AnimationMove() override { LoopSoon(ActionAnimation::kRun); }
    void AnimationIdle() override { LoopSoon(ActionAnimation::kIdle); }
    void AnimationMoveSlowly() override;
    /// Drops a loop that waits too: one who stops in his tracks must not set off running on the spot.
    void StopAnimation() override;
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;

private:
    void SetupWeapon() override;
    void OnShoot();
    void LoopSoon(ActionAnimation action);
    void PlayNextLoop();

    /// Only the latest request waits, and whatever is played at once cancels it.
    ActionAnimation nextLoop_ = ActionAnimation::kNone;
    rt::Tween loopDelay_;
};

}  // namespace Tolvane::Engine
