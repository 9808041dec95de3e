#pragma once

#include "engine/Enums.hpp"
#include "engine/components/EntityComponent.hpp"
#include "runtime/behavior/TaskTable.hpp"

namespace Tolvane::Engine {

/// The role of a tower bowman: he walks to his slot, shoots from there, and walks home when he is stood down.
class Towering final : public EntityComponent, public rt::TaskProvider {
public:
    enum class TowerState { kIdle, kRetreat, kDefense, kFight };

    TowerState State = TowerState::kRetreat;

    // Tasks.
    bool IsWait() const;
    bool IsRetreat() const { return State == TowerState::kRetreat; }
    bool IsDefense() const { return State == TowerState::kDefense; }
    bool IsFight() const { return State == TowerState::kFight; }
    /// Always true.
    bool StopCurrentAction();
    void Retreat(const rt::TreeTask& task);
    /// Ends when he arrives.
    void MoveToDefensePosition(const rt::TreeTask& task);
    bool FindNearestEnemy() const;
    /// Fails only without a target.
    void Fight(const rt::TreeTask& task);

    void StopFighting();
    void ReachRearArea() const;
    rt::Vec3 GetShootPosition() const;

    // What the other player of a duel reports.
    void FightFromInformation(Entity& enemy, ActionAnimation animation);
    void UpdateAnimation(ActionAnimation actionAnimation) const;

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;

private:
    void SetupWeapon();
    void OnShoot();
    void StopForDefense() const;

    void AnimationIdle() const { Loop(ActionAnimation::kIdle2); }
    void AnimationMove() const { Loop(ActionAnimation::kRun); }
    void AnimationShot();
    void StopAnimation() const;
    void Loop(ActionAnimation action) const;

    rt::TreeTask MoveToDefenseTask;
    /// Made once, since the walk is renewed in every step.
    const rt::Action onSlotReached_{*this, &Towering::StopForDefense};
};

}  // namespace Tolvane::Engine
