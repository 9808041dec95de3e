#pragma once

#include "engine/Enums.hpp"
#include "engine/components/AttackLane.hpp"
#include "engine/components/EntityComponent.hpp"
#include "runtime/behavior/TaskTable.hpp"

namespace Tolvane::Engine {

class Soldier;

/// The role that carries out a side's order for one soldier: hold a slot of the formation, retreat, or attack.
class Soldiering : public EntityComponent, public rt::TaskProvider {
public:
    SoldierState State = SoldierState::kIdle;
    /// It touches the other side's base.
    bool IsReachEnemyBase = false;

    // Tasks. Asking for either of the first two forgets the attack lane.
    bool IsDefense(const rt::TreeTask& task);
    bool IsRetreat(const rt::TreeTask& task);
    bool IsAttack(const rt::TreeTask& task) const;
    void Idle(const rt::TreeTask& task);
    /// Ends when the soldier arrives or is stopped.
    virtual void MoveToDefensePosition(const rt::TreeTask& task);
    void StopMovingToDefense(const rt::TreeTask& task);
    /// Always true.
    bool StopCurrentAction();
    void Retreat(const rt::TreeTask& task);
    void Attack(const rt::TreeTask& task);

    void StopAllTask() { StopCurrentAction(); }
    void ResetHadY() { lane_.Forget(); }

    // Contacts.
    void ReachEnemyBase();
    void LeaveEnemyBase() { IsReachEnemyBase = false; }
    void ReachRearArea() const;

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;

private:
    void WalkToSlot();
    void StopForDefense();
    void MoveToNewDestinationPosition();
    void RandomPushUp(float delta);
    void ChangeState(SoldierState state, const rt::TreeTask& task);
    void ShowState(const rt::TreeTask& task) const;

    rt::Ref<Soldier> me;
    rt::TreeTask MoveToDefenseTask;
    /// Made once, since the walk is renewed in every step.
    const rt::Action onSlotReached_{*this, &Soldiering::StopForDefense};
    float timeForPushUp = 0;
    float timeForPushUpProgress = 0;
    AttackLane lane_;
};

}  // namespace Tolvane::Engine
