/*
 * Supplies the conditions and waits that behaviour trees call by name. The conditions read the
 * unit's components and its side's current command each time they are asked, so a new order shows
 * at the next check. Waking must come first, because it fetches the entity and behaviour that the
 * tasks use.
 */
#include "engine/behavior/CommonBehavior.hpp"

#include "engine/behavior/HasBehavior.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/utils/TaskExtensions.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void CommonBehavior::OnWake() {
    entity = GetNode().Get<Entity>();
    behavior = GetNode().Get<HasBehavior>();
}

void CommonBehavior::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("IsAlive", *this, &CommonBehavior::IsAlive);
    tasks.AddCondition("CanAct", *this, &CommonBehavior::CanAct);
    tasks.AddCondition("IsWalking", *this, &CommonBehavior::IsWalking);
    tasks.AddCondition("IsRetreatCommand", *this, &CommonBehavior::IsRetreatCommand);
    tasks.AddCondition("IsDefenseCommand", *this, &CommonBehavior::IsDefenseCommand);
    tasks.AddCondition("IsAttackCommand", *this, &CommonBehavior::IsAttackCommand);
    tasks.AddCondition("IsTowerRetreatCommand", *this, &CommonBehavior::IsTowerRetreatCommand);
    tasks.AddCondition("IsTowerDefenseCommand", *this, &CommonBehavior::IsTowerDefenseCommand);

    using WaitFixed = void (CommonBehavior::*)(const rt::TreeTask&, float);
    using WaitDrawn = void (CommonBehavior::*)(const rt::TreeTask&, float, float);
    // The typed braces pick one overload, since the bare method name fits both.
    tasks.AddAction("WaitTime", *this, WaitFixed{&CommonBehavior::WaitTime});
    tasks.AddAction("WaitTime", *this, WaitDrawn{&CommonBehavior::WaitTime});
}

IControlManager& CommonBehavior::GetControlManager() const {
    return entity->EntityManager->ControlOf(entity->Get<FactionComponent>().GetFaction());
}

ControlCommand CommonBehavior::GetCommand() const { return GetControlManager().Command; }

// A special unit is treated as ordered to defend, whatever its side's command: under an attack
// order it matches kDefense and not kAttack. The debug text still shows the command given.
bool CommonBehavior::Follows(ControlCommand command, const rt::TreeTask& task) const {
    const ControlCommand given = GetCommand();
    if (task.IsInspected()) task.SetDebugText(std::string(rt::EnumName(given)));
    return command == (entity->IsSpecial ? ControlCommand::kDefense : given);
}

bool CommonBehavior::IsAlive() const { return entity->IsAlive; }

bool CommonBehavior::CanAct() const {
    return IsAlive() && !entity->Get<Move>().IsThrown() && entity->Get<DuelLink>().CanUpdate();
}

bool CommonBehavior::IsWalking() const { return !entity->Get<Move>().IsStanding(); }

void CommonBehavior::WaitTime(const rt::TreeTask& task, float duration) {
    // Time advances by the behaviour's TimeStep, which the behaviour pass sets before each tick,
    // and not by the frame's time.
    TaskExtensions::Step(task, behavior->TimeStep);
    TaskExtensions::FormatDebugInfo(task, duration);
    if (duration <= TaskExtensions::GetElapsedTime(task)) task.Succeed();
}

void CommonBehavior::WaitTime(const rt::TreeTask& task, float minDuration, float maxDuration) {
    // The duration is drawn again at each call and not remembered. Between 1 and 3, the wait
    // cannot end before 1 second has elapsed, and at 2 a draw succeeds about half the time.
    WaitTime(task, rt::SimulationRandom().Between(minDuration, maxDuration));
}

}  // namespace Tolvane::Engine
