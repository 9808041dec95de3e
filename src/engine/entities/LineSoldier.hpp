#pragma once

#include "engine/entities/Soldier.hpp"

namespace Tolvane::Engine {

/// What the swordsman and the spearman share: how a man of the line runs.
class LineSoldier : public Soldier {
public:
    void AnimationMove() override { PerformLoop(ActionAnimation::kRun); }
    void AnimationMoveSlowly() override { PerformLoop(ActionAnimation::kRun); }
    void AnimationRunning() override { PerformLoop(ActionAnimation::kRunning); }
    void AnimationAttackRunning() override { PerformLoop(ActionAnimation::kAttackRunning); }
    void AnimationMoveDefense() override {
        PerformLoop(IsAtFront ? ActionAnimation::kDefenseRun1 : ActionAnimation::kDefenseRun2);
    }
};

}  // namespace Tolvane::Engine
