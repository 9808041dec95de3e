/*
 * Holds the fighting half of a miner's behaviour, centred on FightState. Task-tree calls move him
 * from preparing to fighting, defending or attacking, while walks, collisions and the weapon call
 * back between them. A blow runs from OnShoot through the swing's hit event, TakeDamageMelee, to
 * its end, OnAfterShoot. Stopping is a request kept in Engagement, which OnAfterShoot carries out.
 */
#include <fmt/core.h>

#include "engine/components/DuelLink.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/strategy/weapon/Armoury.hpp"

namespace Tolvane::Engine {

rt::NameList NamesOf(FightingState) {
    static constexpr std::string_view kNames[] = {"Idle", "Prepair", "Fight", "Beaten", "Defense", "Attack"};
    return kNames;
}

void Mining::SetupWeapon() { ArmForMelee(GetEntity(), {*this, &Mining::OnShoot}); }

// The contact rules go by the work state, so a fighter must not keep the one he was interrupted in.
void Mining::TakeUp(FightingState state) {
    // This also ends a retreat: StopAllTask sends him home only while State is kRetreat.
    State = MiningState::kIdle;
    FightState = state;
}

void Mining::ShowFightState(const rt::TreeTask& task) const {
    if (task.IsInspected()) task.SetDebugText(fmt::format("FightState = {}", rt::EnumName(FightState)));
}

bool Mining::IsFight(const rt::TreeTask& task) const {
    ShowFightState(task);
    return FightState == FightingState::kFight;
}

// Asking has a side effect: the lane is forgotten whatever the answer is.
bool Mining::IsDefense(const rt::TreeTask& task) {
    ShowFightState(task);
    lane_.Forget();
    return FightState == FightingState::kDefense;
}

bool Mining::FindNearestEnemy() {
    if (Get<Engagement>().FindNearestEnemy()) {
        lane_.Forget();
        return true;
    }
    if (!IsChangedToSoldier) SetRage(false);
    return false;
}

void Mining::PrepareToFight(const rt::TreeTask& task) {
    TakeUp(FightingState::kPrepair);
    if (!IsChangedToSoldier && Get<Whereabouts>().IsInEnemyArea() && IsRage) {
        // Only the rage is dropped here, so the next call gets past this branch to the target
        // check.
        IsRage = false;  // He has chased far enough.
    } else if (Get<Engagement>().HasValidTarget() && IsAlive()) {
        MoveToEnemyForFight(task, kSquaredArmsLength);
    } else {
        FightState = FightingState::kIdle;
        task.Fail();
    }
}

// minDistance is a squared length, so a reach of 2 is passed as 4. A target exactly at that
// distance counts as reached.
void Mining::MoveToEnemyForFight(const rt::TreeTask& task, float minDistance) {
    auto& engagement = Get<Engagement>();
    if (engagement.GetSquaredDistanceToAim() <= minDistance) {
        StartToFight();
        task.Succeed();
    } else {
        AnimationGoOut();
        engagement.Approach(task);
    }
}

void Mining::StartToFightByCollision(Entity& enemy) {
    // A collision counts only during the approach. Whoever he ran into then replaces the enemy he
    // was making for.
    if (!IsPrepair()) return;
    auto& engagement = Get<Engagement>();
    engagement.LeavePrepare();
    engagement.enemy = enemy;
    StartToFight();
}

void Mining::StartToFightByMoveToDestination() {
    // He may have been given another state while walking, and a late arrival must not start a
    // fight then.
    if (IsPrepair()) StartToFight();
}

void Mining::StartToFight() {
    auto& engagement = Get<Engagement>();
    if (engagement.HasValidTarget()) {
        FightState = FightingState::kFight;
        engagement.CloseIn();
    } else {
        // The target can be lost during the approach. The prepare task still ends with true, and
        // FightState tells that no fight came of it.
        FightState = FightingState::kIdle;
        Get<Move>().FaceToEnemy();
    }
    engagement.EndPrepareTask(true);
    Get<Move>().StopMoving();
    AnimationIdle();
}

void Mining::Fight(const rt::TreeTask& task) {
    auto& engagement = Get<Engagement>();
    const bool canFight = engagement.HasValidTarget() && IsAlive();
    FightState = canFight ? FightingState::kFight : FightingState::kIdle;
    if (canFight) engagement.Open();
    task.Complete(canFight);
}

void Mining::OnShoot() {
    const auto& engagement = Get<Engagement>();
    if (!engagement.HasLiveTarget()) {
        StopFightingImmediately();
        return;
    }

    auto& move = Get<Move>();
    const auto& duel = Get<DuelLink>();
    ActionAnimation swing = ActionAnimation::kAttack;
    if (IsCombo && !duel.IsPvP()) {
        combo = 0;
        swing = ActionAnimation::kSlashCombo;
    } else if (isFirstAttack) {
        move.JumpToSlash();
    }
    move.StopMoving();
    move.FaceToPoint(engagement.enemy->GetPosition());

    const Playback playback{.onHit = {*this, &Mining::TakeDamageMelee}, .onEnd = {*this, &Mining::OnAfterShoot}};
    // SetAnimation answers true only if the swing starts now. A swing that must wait, or that the
    // rig lacks, is not sent to the duel, and a waiting one loses its onHit and so deals no blow.
    if (Get<RigAnimation>().SetAnimation(swing, playback)) duel.SendFightInformation(*engagement.enemy, swing);
}

void Mining::TakeDamageMelee() {
    const auto& engagement = Get<Engagement>();
    // Time passes between the start of the swing and its hit event, so both fighters are checked
    // again.
    if (!IsAlive() || !engagement.HasLiveTarget()) return;
    engagement.Strike();
    isFirstAttack = false;
    // The roll stands first so that combo counts each hit, even for a miner whose IsBeatenThrown
    // is off.
    if (RollThrow(++combo) && IsBeatenThrown) engagement.ThrowEnemy();
}

// Only raises the request, so a swing under way can play to its end.
void Mining::StopFighting() { Get<Engagement>().WillStopFighting = true; }

void Mining::OnAfterShoot() {
    if (isChangeTarget && !Get<DuelLink>().IsPvP()) StopFighting();
    // StopIfAsked must come first, so that a beaten miner's request is handled too while he keeps
    // kBeaten.
    if (Get<Engagement>().StopIfAsked() && FightState != FightingState::kBeaten) FightState = FightingState::kIdle;
}

void Mining::StopFightingImmediately() {
    StopFighting();
    OnAfterShoot();
    Get<DuelLink>().SendStopFighting();
}

bool Mining::StopBattleAction() {
    if (FightState == FightingState::kBeaten) {
        FightState = FightingState::kIdle;
    } else {
        StopFightingImmediately();
        // The member is emptied before Succeed runs, so a new defence walk started from within
        // that call keeps its own task.
        std::exchange(MoveToDefenseTask, {}).Succeed();
    }
    return true;
}

void Mining::StopAllTask() {
    ReleaseMyMine();
    StopCurrentAction();
    StopFightingImmediately();
    lane_.Forget();
    if (State == MiningState::kRetreat) WalkHome();
}

void Mining::MoveToDefensePosition(const rt::TreeTask& task) {
    TakeUp(FightingState::kDefense);
    ShowFightState(task);
    Get<FactionComponent>().InRearArea = false;
    WalkToSlot();
    // Storing the task after the order is early enough: arrival is noticed by Move's update, not
    // inside WalkTo, even if he already stands on the slot.
    MoveToDefenseTask = task;
}

void Mining::WalkToSlot() {
    auto& move = Get<Move>();
    const rt::Vec2 slot = Get<Miner>().DefensePosition.XY();
    if (!move.IsAt(slot)) AnimationGoOut();
    move.WalkTo(slot, onSlotReached_);
}

void Mining::StopForDefense() {
    auto& move = Get<Move>();
    move.StopMoving();
    move.FaceToEnemy();
    AnimationIdle();
    // The slot may have moved during the walk. IsOffSlot allows more distance than IsAt, so a
    // normal arrival does not set him walking again.
    if (!GetEntity().IsSpecial && move.IsOffSlot(Get<Miner>().DefensePosition.XY())) WalkToSlot();
    MoveToDefenseTask.Succeed();
}

void Mining::StopMovingToDefense(const rt::TreeTask& task) {
    Get<Move>().StopMoving();
    AnimationIdle();
    std::exchange(MoveToDefenseTask, {}).Succeed();
    task.Succeed();
}

void Mining::Attack(const rt::TreeTask& task) {
    if (GetEntity().IsSpecial) return;

    TakeUp(FightingState::kAttack);
    if (task.IsInspected()) task.SetDebugText(fmt::format("FightingStage = {}", rt::EnumName(FightState)));
    Get<FactionComponent>().InEnemyArea = false;
    // The task covers giving the order, not reaching the enemy, so it succeeds before the march
    // begins.
    task.Succeed();
    if (IsReachEnemyBase) return;

    AnimationGoOut();
    if (IsAttackRandomY && !Get<DuelLink>().IsPvP()) {
        lane_.MarchAlong(Get<Move>());
    } else {
        Get<Move>().MoveToEnemy();
    }
}

void Mining::ReachEnemyBase() {
    IsReachEnemyBase = true;
    auto& move = Get<Move>();
    // Stopping would take away the velocity that carries a thrown unit. The flag above is set
    // regardless, so a later Attack does not march.
    if (move.IsThrown()) return;

    StopFightingImmediately();
    AnimationIdle();
    move.StopMoving();
    move.FaceToHome();
}

}  // namespace Tolvane::Engine
