#include "engine/entities/Soldier.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/behavior/BehaviorSwitches.hpp"
#include "engine/behavior/CommonBehavior.hpp"
#include "engine/components/BeatenComponent.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/components/Wounds.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/utils/Sounds.hpp"

namespace Tolvane::Engine {

void Soldier::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("IsFight", *this, &Soldier::IsFight);
    tasks.AddCondition("IsPrepair", *this, &Soldier::IsPrepair);
    tasks.AddCondition("IsBeaten", *this, &Soldier::IsBeaten);
    tasks.AddCondition("IsGuard", *this, &Soldier::IsGuard);
    tasks.AddCondition("IsEngaged", *this, &Soldier::IsEngaged);
    tasks.AddCondition("FindNearestEnemy", *this, &Soldier::FindNearestEnemy);
    tasks.AddAction("PrepareToFight", *this, &Soldier::PrepareToFight);
    tasks.AddAction("Fight", *this, &Soldier::Fight);
}

void Soldier::OnWake() {
    soldiering = Get<Soldiering>();
    rigAnimation = Get<RigAnimation>();
    engagement = Get<Engagement>();
    Get<Updater>().OnBegin({*this, &Soldier::Init}).OnUpdate({*this, [this](float delta) { OnUpdate(delta); }});
}

void Soldier::OnStart() {
    const BehaviorSwitches switches = BehaviorSwitches::Load();
    IsCombo = switches.swordmanCombo;
    IsBeatenThrown = switches.beatenThrown;
    IsAttackRandomY = switches.attackRandomY;
    isChangeTarget = switches.changeTarget;
}

void Soldier::Init() {
    auto& dealer = Get<DamageDealer>();
    dealer.SetOnStartFight({*this, &Soldier::StartToFightByCollision});
    dealer.SetOnStopFight({*this, &Soldier::StopAllTask});
    engagement->onArrival = {*this, &Soldier::StartToFightByMoveToDestination};

    ConnectWounds(
        *this, {.applyDamage = {*this, &Soldier::ApplyDamage}, .onIncapacitated = {*this, &Soldier::OnIncapacitated}});

    SetupWeapon();
    if (const auto& weapon = Get<Shootable>().Weapon) weapon->EventShootBegan.Add(*this, [this] { EventShootBegan(); });
}

FactionComponent* Soldier::TryGetFaction() const { return Find<FactionComponent>(); }

bool Soldier::IsAlly() const {
    const FactionComponent* faction = TryGetFaction();
    return faction && faction->IsAlly();
}

bool Soldier::IsPvP() const { return Get<DuelLink>().IsPvP(); }
bool Soldier::CanUpdate() const { return Get<DuelLink>().CanUpdate(); }
bool Soldier::IsStanding() const { return Get<Move>().IsStanding(); }
// NOLINTNEXTLINE(bugprone-virtual-near-miss)
bool Soldier::IsBehindBase() const { return Get<Whereabouts>().IsBehindBase(); }
bool Soldier::IsPrepair() const { return soldiering->State == SoldierState::kPrepair; }
bool Soldier::IsBeaten() const { return soldiering->State == SoldierState::kBeaten; }
bool Soldier::IsEngaged() const { return engagement->IsEngaged(); }

bool Soldier::IsFight(const rt::TreeTask& task) const {
    if (task.IsInspected()) task.SetDebugText(fmt::format("State = {}", rt::EnumName(soldiering->State)));
    return soldiering->State == SoldierState::kFight;
}

// Resetting the state is what walks a defender to his new slot. The slots concern nobody under the order to attack:
// one who had turned round at the enemy's base (the defending state) forgot it, marched straight back into the base and
// turned round again, round and round for as long as units came and went; one who was closing in forgot that too.
void Soldier::MoveToDefensePosition(rt::Vec3 position) {
    DefensePosition = position;
    if (!soldiering || soldiering->State == SoldierState::kAttack) return;
    if (!IsSpecial && EntityManager && Get<CommonBehavior>().GetAttackCommand()) return;
    soldiering->State = SoldierState::kIdle;
}

bool Soldier::FindNearestEnemy() {
    if (IsBehindBase() || !engagement->FindNearestEnemy()) return false;
    soldiering->ResetHadY();
    return true;
}

void Soldier::PrepareToFight(const rt::TreeTask& task) {
    soldiering->State = SoldierState::kPrepair;
    PrepareByApproach(task, engagement->HasValidTarget(), kSquaredArmsLength);
}

void Soldier::PrepareByApproach(const rt::TreeTask& task, bool hasTarget, float minDistance) {
    if (hasTarget && IsAlive) {
        MoveToEnemyForFight(task, minDistance);
    } else {
        task.Fail();
    }
}

void Soldier::PrepareInPlace(const rt::TreeTask& task) {
    if (!engagement->HasLiveTarget() || !IsAlive) {
        task.Fail();
        return;
    }
    soldiering->State = SoldierState::kPrepair;
    engagement->Prepare(task);
    StartToFight();
}

void Soldier::MoveToEnemyForFight(const rt::TreeTask& task, float minDistance) {
    constexpr float kShieldWallSlack = 0.5f;
    soldiering->State = SoldierState::kPrepair;
    squaredReach_ = minDistance;
    const bool inShieldWall = IsRome && EntityManager->LevelManager->GetAttackState();
    const float distance = engagement->GetSquaredDistanceToAim();
    const float reach = minDistance + (inShieldWall ? kShieldWallSlack : 0);

    // A closed line fights only what is inside its reach; a soldier in it with a foe right at the edge holds.
    const bool holdsLine = inShieldWall && IsInFormation;
    if (holdsLine ? distance < reach : distance <= reach) {
        StartToFight();
        task.Succeed();
        return;
    }
    if (holdsLine && (!IsAtFront || distance <= reach)) return;

    const bool charges = !inShieldWall && IsStrike && Get<CommonBehavior>().GetAttackCommand();
    charges ? AnimationRunning() : AnimationMoveSlowly();
    engagement->Approach(task);
}

void Soldier::StartToFightByCollision(Entity& enemy) {
    if (!IsPrepair()) return;
    if (engagement->enemy) {
        engagement->LeavePrepare();
        IsAttacking = false;
    }
    engagement->enemy = enemy;
    StartToFight();
}

void Soldier::StartToFightByMoveToDestination() {
    if (IsPrepair()) StartToFight();
}

void Soldier::StartToFight() {
    IsAttacking = engagement->HasValidTarget();
    if (IsAttacking) {
        soldiering->State = SoldierState::kFight;
        engagement->CloseIn(squaredReach_);
    } else {
        soldiering->State = SoldierState::kIdle;
        Get<Move>().FaceToEnemy();
    }
    engagement->EndPrepareTask(true);
    Get<Move>().StopMoving();
    AnimationIdle();
}

void Soldier::Fight(const rt::TreeTask& task) {
    const bool canFight = engagement->HasValidTarget() && IsAlive;
    soldiering->State = canFight ? SoldierState::kFight : SoldierState::kIdle;
    if (canFight) engagement->Open();
    task.Complete(canFight);
}

Entity* Soldier::TargetOrStop() {
    if (engagement->HasLiveTarget()) return engagement->enemy.Get();
    StopFightingImmediately();
    return nullptr;
}

// Set for every attack, because one that is cut short never reaches its end action.
bool Soldier::ChooseStrike() {
    constexpr float kStrikeDamage = 20;
    const bool strikes = IsStrike && Get<CommonBehavior>().GetAttackCommand();
    Get<Shootable>().SetCustomDamage(strikes ? kStrikeDamage : 0);
    return strikes;
}

void Soldier::FinishAttack() {
    Get<Shootable>().SetCustomDamage(0);
    OnAfterShoot();
}

void Soldier::TakeDamageMelee() {
    if (!IsAlive) return;
    PlaySoundAt(Audio::kAttack, Type, GetNode());
    engagement->Strike();
}

void Soldier::StopFighting() {
    engagement->WillStopFighting = true;
    // A replayed shot has no end action, so the other player's bow would go on for ever.
    if (!CanUpdate()) engagement->LowerWeapon();
}

void Soldier::OnAfterShoot() {
    if (isChangeTarget && !IsPvP()) StopFighting();
    if (engagement->StopIfAsked() && !IsBeaten()) soldiering->State = SoldierState::kIdle;
}

void Soldier::StopFightingImmediately() {
    StopFighting();
    OnAfterShoot();
    Get<DuelLink>().SendStopFighting();
}

void Soldier::StopAllTask() {
    StopFightingImmediately();
    engagement->EndPrepareTask(false);
}

void Soldier::ApplyDamage(float amount) {
    Get<Health>().TakeDamage(amount);
    // Whoever is hurt while hacking at a statue looks round for the attacker.
    if (engagement->enemy && engagement->enemy->Type == EntityType::kStatue) StopFightingImmediately();
}

void Soldier::OnIncapacitated() {
    KillMe();
    Get<DuelLink>().SendDie();
}

// A soldier thrown again and again by those he has followed behind their base would otherwise be knocked out of the
// field's end: no throw takes him further than a little past a base.
void Soldier::ThrowMe(rt::Vec3 fromWhom) {
    constexpr float kThrowDistance = 4;
    constexpr float kFurthestPastBase = 3;
    auto* beaten = Find<BeatenComponent>();
    if (!beaten) return;
    float away = fromWhom.x > GetPosition().x ? -kThrowDistance : kThrowDistance;
    if (EntityManager && EntityManager->LeftBasePoint && EntityManager->RightBasePoint) {
        const float lowest = EntityManager->LeftBasePoint->position.x - kFurthestPastBase;
        const float highest = EntityManager->RightBasePoint->position.x + kFurthestPastBase;
        const float x = GetPosition().x;
        away = away < 0 ? -std::clamp(x - lowest, 0.0f, -away) : std::clamp(highest - x, 0.0f, away);
    }
    beaten->Thrown(GetPosition() + rt::Vec3(away, 0));
    soldiering->ResetHadY();
}

rt::Vec3 Soldier::GetPointInFront() const {
    constexpr float kReach = 0.9f;
    return GetPosition() + rt::Vec3(Get<Move>().IsFaceToForward() ? kReach : -kReach, 0);
}

bool Soldier::Perform(ActionAnimation action, Playback playback) {
    if (!CanUpdate() || !rigAnimation->SetAnimation(action, std::move(playback))) return false;
    SendAnimation(action);
    return true;
}

bool Soldier::PerformIfKnown(ActionAnimation action, Playback playback) {
    return rigAnimation->HadAnimation(action) && Perform(action, std::move(playback));
}

void Soldier::AnnounceLoop(ActionAnimation action) {
    if (CanUpdate() && !Perform(action, {.loop = true})) SendAnimation(action);
}

void Soldier::AnimationIdle() {
    if (IsRome && GetRomeUnit()) {
        PerformLoop(IsAtFront ? ActionAnimation::kDefenseIdle1 : ActionAnimation::kDefenseIdle2);
    } else {
        PerformLoop(ActionAnimation::kIdle);
    }
}

void Soldier::AnimationRelax() {
    if (CanUpdate() && rigAnimation->HadAnimation(ActionAnimation::kRelax)) {
        rigAnimation->SetAnimation(ActionAnimation::kRelax, {.onEnd = ThenIdle()});
    }
}

void Soldier::AnimationFall() {
    auto& move = Get<Move>();
    // One who is knocked down does not slide on; his tree sets him walking again when he is up. One who is still in
    // the air from a throw lands first: stopped there, he dropped where he was struck, short of where he was thrown.
    if (!move.IsThrown() && PerformIfKnown(ActionAnimation::kFall, {.onEnd = ThenIdle()})) move.SetVelocity({});
}

void Soldier::StopAnimation() { rigAnimation->StopAnimation(); }

void Soldier::SendAnimation(ActionAnimation animation) { Get<DuelLink>().SendAnimation(animation); }

void Soldier::SendFightInformation(const Entity& target, ActionAnimation animation) const {
    Get<DuelLink>().SendFightInformation(target, animation);
}

void Soldier::UpdateAnimation(ActionAnimation animation) {
    if (!Get<FactionComponent>().IsEnemy()) return;
    const bool playsOnce = animation == ActionAnimation::kRelax || animation == ActionAnimation::kFall;
    rigAnimation->SetAnimationForce(animation, !playsOnce);
}

bool Soldier::BeginReplay(Entity& enemy) {
    engagement->enemy = enemy;
    return Get<FactionComponent>().IsEnemy() && enemy.IsAlive && IsAlive;
}

}  // namespace Tolvane::Engine
