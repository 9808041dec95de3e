#pragma once

#include "engine/entities/Soldier.hpp"

namespace Tolvane::Engine {

class ShootWeapon;

/// The bowman of the field army.
class Archer final : public Soldier {
public:
    rt::Vec3 GetShootPosition() const;

    void PrepareToFight(const rt::TreeTask& task) override;
    void FightFromInformation(Entity& enemy, ActionAnimation animation) override;

    // Played only by the army that this machine drives, like every other walk: the contact rules run for the other
    // player's units too, and would set his bowman running here whatever he reports of her.
    void AnimationMove() override { AnnounceLoop(ActionAnimation::kRun); }
    void AnimationMoveSlowly() override { AnnounceLoop(ActionAnimation::kMoveSlowly); }
    void AnimationRunning() override { PerformLoop(ActionAnimation::kRunning); }
    void AnimationAttackRunning() override { PerformLoop(ActionAnimation::kAttackRunning); }

private:
    void SetupWeapon() override;
    void OnShoot();
    void FinishStrike();
    void DrawAgain();

    rt::Ref<ShootWeapon> _shootWeapon;
};

}  // namespace Tolvane::Engine
