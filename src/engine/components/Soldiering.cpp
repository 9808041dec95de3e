/*
 * Carries out a soldier's orders as conditions and actions of a behaviour tree. The conditions
 * read `State`, and the actions set it, start a walk or an animation, and end their task. A walk
 * to a slot is the exception: its task is kept in `MoveToDefenseTask` and stays open until the
 * arrival callback or one of the stop methods ends it. Contacts with the base and the rear area
 * come in from outside and may override the order in hand.
 */
#include "engine/components/Soldiering.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Wizard.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

void Soldiering::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("IsDefense", *this, &Soldiering::IsDefense);
    tasks.AddCondition("IsRetreat", *this, &Soldiering::IsRetreat);
    tasks.AddCondition("IsAttack", *this, &Soldiering::IsAttack);
    // A field, not a method: the tree reads the flag that the contacts keep.
    tasks.AddCondition("IsReachEnemyBase", *this, &Soldiering::IsReachEnemyBase);
    tasks.AddCondition("StopCurrentAction", *this, &Soldiering::StopCurrentAction);
    tasks.AddAction("Idle", *this, &Soldiering::Idle);
    tasks.AddAction("MoveToDefensePosition", *this, &Soldiering::MoveToDefensePosition);
    tasks.AddAction("StopMovingToDefense", *this, &Soldiering::StopMovingToDefense);
    tasks.AddAction("Retreat", *this, &Soldiering::Retreat);
    tasks.AddAction("Attack", *this, &Soldiering::Attack);
}

void Soldiering::OnWake() {
    me = Get<Soldier>();
    timeForPushUp = static_cast<float>(rt::SimulationRandom().Below(5, 20));
    Get<Updater>().OnUpdate({*this, &Soldiering::RandomPushUp});
}

// The wait must be unbroken: with 12 to wait and 11 gone, one step out of defence or off his feet
// starts the count from 0 again.
void Soldiering::RandomPushUp(float delta) {
    if (State != SoldierState::kDefense || !me->IsStanding()) {
        timeForPushUpProgress = 0;
        return;
    }
    timeForPushUpProgress += delta;
    if (timeForPushUpProgress < timeForPushUp) return;
    timeForPushUpProgress = 0;
    timeForPushUp = static_cast<float>(rt::SimulationRandom().Below(10, 20));
    me->AnimationPushUp();
}

void Soldiering::ShowState(const rt::TreeTask& task) const {
    if (task.IsInspected()) task.SetDebugText(fmt::format("State = {}", rt::EnumName(State)));
}

// The debug text needs both the old and the new state, so it is made before the assignment.
void Soldiering::ChangeState(SoldierState state, const rt::TreeTask& task) {
    if (task.IsInspected()) {
        task.SetDebugText(fmt::format("State = {} => {}", rt::EnumName(State), rt::EnumName(state)));
    }
    State = state;
}

bool Soldiering::IsDefense(const rt::TreeTask& task) {
    ShowState(task);
    ResetHadY();
    return State == SoldierState::kDefense;
}

bool Soldiering::IsRetreat(const rt::TreeTask& task) {
    ShowState(task);
    ResetHadY();
    return State == SoldierState::kRetreat;
}

// Leaves the lane alone, so that asking again and again during an attack does not make the soldier
// lose it.
bool Soldiering::IsAttack(const rt::TreeTask& task) const {
    ShowState(task);
    rt::log::Debug("IsAttack");
    return State == SoldierState::kAttack;
}

void Soldiering::Idle(const rt::TreeTask& task) {
    ShowState(task);
    me->AnimationIdle();
    task.Succeed();
}

void Soldiering::MoveToDefensePosition(const rt::TreeTask& task) {
    // Kept before the check below: while a wizard is spawning no walk starts and `State` stands,
    // but the task is open and can still be ended by a stop.
    MoveToDefenseTask = task;
    if (const auto* wizard = Find<Wizard>(); wizard && wizard->IsSpawning) return;

    State = SoldierState::kDefense;
    me->IsAttacking = false;
    // Lets a later `Retreat` act again, since it sends nobody home while this flag is set.
    Get<FactionComponent>().InRearArea = false;
    ResetHadY();
    WalkToSlot();
}

// Every change of the formation sends all its members to their slots; one who is there already must not twitch.
void Soldiering::WalkToSlot() {
    auto& move = Get<Move>();
    if (!move.IsAt(me->DefensePosition.XY())) me->AnimationMove();
    move.WalkTo(me->DefensePosition.XY(), onSlotReached_);
}

void Soldiering::StopForDefense() {
    auto& move = Get<Move>();
    move.StopMoving();
    move.FaceToEnemy();
    me->AnimationIdle();
    // Comes after the stop and the idle animation, which would otherwise cancel the new walk and
    // its animation if the slot has moved in the meantime.
    MoveToNewDestinationPosition();
    MoveToDefenseTask.Succeed();
    if (me->IsRome && me->GetRomeUnit()) {
        me->IsAttacking = false;
        me->IsInFormation = true;
    }
}

void Soldiering::MoveToNewDestinationPosition() {
    if (!me->IsSpecial && Get<Move>().IsOffSlot(me->DefensePosition.XY())) WalkToSlot();
}

void Soldiering::StopMovingToDefense(const rt::TreeTask& task) {
    Get<Move>().StopMoving();
    me->AnimationIdle();
    // Two tasks end here: first that of the walk, taken out of the field so that a later stop does
    // not end it again, then the one that asked for the stop.
    std::exchange(MoveToDefenseTask, {}).Succeed();
    task.Succeed();
}

bool Soldiering::StopCurrentAction() {
    // A beaten soldier only turns idle; his walk task is not touched. For the others `State` is
    // not set here.
    if (State == SoldierState::kBeaten) {
        State = SoldierState::kIdle;
    } else {
        me->StopAllTask();
        std::exchange(MoveToDefenseTask, {}).Succeed();
    }
    return true;
}

void Soldiering::Retreat(const rt::TreeTask& task) {
    ChangeState(SoldierState::kRetreat, task);
    ResetHadY();
    // A repeated order finds the flag set and does not send home a soldier who is already out of
    // the battle.
    if (!Get<FactionComponent>().InRearArea) {
        me->StopFightingImmediately();
        State = SoldierState::kRetreat;  // Stopping a fight leaves a soldier idle.
        // One who stands in the rear area already meets no edge of it that would stop him: sent home, he would walk
        // off the field, and his side's bowmen would never be called.
        if (const auto& whereabouts = Get<Whereabouts>(); whereabouts.touchesRearArea) {
            ReachRearArea();
            whereabouts.RetreatByPassTheBase();
        } else {
            me->AnimationMove();
            Get<Move>().MoveBackHome();
        }
    }
    me->IsAttacking = false;
    // Does not wait for the walk home, which goes on after the task has ended.
    task.Succeed();
}

void Soldiering::Attack(const rt::TreeTask& task) {
    ChangeState(SoldierState::kAttack, task);
    // Within the central band `Whereabouts` repeats its last answer, so a stale true from an
    // earlier attack would count there until he left the band.
    Get<FactionComponent>().InEnemyArea = false;
    task.Succeed();
    // At the enemy base the order still counts as carried out and `State` is attack, but no march
    // begins.
    if (IsReachEnemyBase) return;

    me->IsStrike ? me->AnimationRunning() : me->AnimationMove();
    if (me->IsAttackRandomY && !me->IsPvP()) {
        lane_.MarchAlong(Get<Move>());
    } else {
        Get<Move>().MoveToEnemy();
    }
}

void Soldiering::ReachEnemyBase() {
    // Set before the early return, so that `Attack` starts no new march for a fighter either until
    // `LeaveEnemyBase` clears it.
    IsReachEnemyBase = true;
    auto& move = Get<Move>();
    // One who closes in on a defender standing on the base, or fights him there, sees that through: turned home,
    // he would find the same defender at once and step back on the base, round and round.
    if (move.IsThrown() || State == SoldierState::kPrepair || State == SoldierState::kFight) return;

    me->StopAllTask();
    move.StopMoving();
    move.FaceToHome();
    // He walks home in defence, not in retreat, so `IsDefense` is the condition that holds for him
    // from now on.
    State = SoldierState::kDefense;
    me->AnimationMove();
    move.MoveBackHome();
}

void Soldiering::ReachRearArea() const {
    Get<Move>().StopMoving();
    me->StopAnimation();
}

}  // namespace Tolvane::Engine
