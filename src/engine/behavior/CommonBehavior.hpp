#pragma once

#include "foundation/Enums.hpp"
#include "runtime/behavior/TaskTable.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane::Engine {

class Entity;
class HasBehavior;
class IControlManager;

/// The tasks that every unit's tree shares: its side's order, how the unit is faring, and waiting.
class CommonBehavior final : public rt::Component, public rt::TaskProvider {
public:
    IControlManager& GetControlManager() const;

    // Unlike the tasks below, these make no exception for a special unit.
    bool GetAttackCommand() const { return GetCommand() == ControlCommand::kAttack; }
    bool GetIsRetreat() const { return GetCommand() == ControlCommand::kRetreat; }

    bool IsAlive() const;
    /// Alive, on the ground, and not a copy that the other player of a duel drives.
    bool CanAct() const;
    bool IsWalking() const;

    // A special unit defends whatever its side does.
    bool IsRetreatCommand(const rt::TreeTask& task) const { return Follows(ControlCommand::kRetreat, task); }
    bool IsDefenseCommand(const rt::TreeTask& task) const { return Follows(ControlCommand::kDefense, task); }
    bool IsAttackCommand(const rt::TreeTask& task) const { return Follows(ControlCommand::kAttack, task); }

    // Tower bowmen defend while their army retreats.
    bool IsTowerRetreatCommand() const { return !GetIsRetreat(); }
    bool IsTowerDefenseCommand() const { return GetIsRetreat(); }

    void WaitTime(const rt::TreeTask& task, float duration);
    /// Draws the duration anew in every tick.
    void WaitTime(const rt::TreeTask& task, float minDuration, float maxDuration);

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;

private:
    ControlCommand GetCommand() const;
    bool Follows(ControlCommand command, const rt::TreeTask& task) const;

    rt::Ref<Entity> entity;
    rt::Ref<HasBehavior> behavior;
};

}  // namespace Tolvane::Engine
