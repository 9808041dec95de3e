/*
 * Fills in the heavy swing's open steps for the giant, and maps his movement calls to looping
 * animations.
 */
#pragma once

#include "engine/entities/HeavySoldier.hpp"

namespace Tolvane::Engine {

/// The heaviest unit that an army can train.
class Giant final : public HeavySoldier {
public:
    void PrepareToFight(const rt::TreeTask& task) override;
    void ShowAttackEffect(ActionAnimation swing) override;
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;

    // AnnounceLoop sends the walk to the other player even when the rig refuses to start it,
    // whereas Perform sends just what it plays.
    void AnimationMove() override { AnnounceLoop(ActionAnimation::kWalk); }
    void AnimationMoveSlowly() override { AnimationMove(); }
    void AnimationRunning() override { PerformLoop(ActionAnimation::kRunning); }
    void AnimationAttackRunning() override { PerformLoop(ActionAnimation::kAttackRunning); }

private:
    void OnShoot() override;
    void Crush(std::span<DamageReceiver* const> receivers, ActionAnimation swing) override;
};

}  // namespace Tolvane::Engine
