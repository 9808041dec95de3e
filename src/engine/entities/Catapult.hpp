#pragma once

#include "engine/entities/Soldier.hpp"

namespace Tolvane::Engine {

/// The Roman siege engine. Its shot bursts on the target as a wizard's does.
class Catapult final : public Soldier {
public:
    void PrepareToFight(const rt::TreeTask& task) override { PrepareInPlace(task); }
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;

    void AnimationMove() override { PerformLoop(ActionAnimation::kCatapultRun); }
    void AnimationMoveSlowly() override { PerformLoop(ActionAnimation::kCatapultMoveSlowly); }

private:
    void SetupWeapon() override;
    void OnShoot(const rt::Action& shoot);
};

}  // namespace Tolvane::Engine
