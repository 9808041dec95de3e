#pragma once

#include "engine/entities/Soldier.hpp"

namespace Tolvane::Engine {

/// Heals the nearest hurt friend, who stands in for an enemy in her fight cycle.
class Healer final : public Soldier {
public:
    bool FindNearestAlly();
    rt::Vec3 GetShootPosition() const { return GetPointInFront(); }

    void PrepareToFight(const rt::TreeTask& task) override { PrepareInPlace(task); }

    void AnimationMove() override { rigAnimation->SetAnimation(ActionAnimation::kWalk, {.loop = true}); }
    void AnimationMoveSlowly() override { AnimationMove(); }

    void DeclareTasks(rt::TaskTable& tasks) override;

private:
    void SetupWeapon() override;
    void OnShoot(const rt::Action& shoot);
};

}  // namespace Tolvane::Engine
