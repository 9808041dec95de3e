#include "engine/components/Engagement.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IFactionManager.hpp"
#include "engine/manager/IFightManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {

bool RollThrow(int hitNumber) { return hitNumber == 3 || rt::SimulationRandom().Below(4) == 1; }

float Engagement::GetSquaredDistance() const { return DistanceXY::DistancePower2(GetPosition(), enemy->GetPosition()); }

float Engagement::GetSquaredDistanceToAim() {
    if (aimedAt_ != enemy) {
        aimedAt_ = enemy;
        sideStep_ = ChooseSideStep();
    }
    return DistanceXY::DistancePower2(GetPosition(), GetAimPoint());
}

// A place beside a target goes no further across than the lanes do.
rt::Vec3 Engagement::GetAimPoint() const {
    constexpr float kHalfTheLanes = 2;
    rt::Vec3 aim = enemy->GetPosition();
    const rt::Ref<IEntityManager> world = GetEntityManager();
    if (sideStep_ == 0 || !world || !world->CenterPoint) return aim;
    const float middle = world->CenterPoint->position.y;
    aim.y = std::clamp(aim.y + sideStep_, middle - kHalfTheLanes, middle + kHalfTheLanes);
    return aim;
}

// A whole army that came down one lane would otherwise stop on one spot before a statue, one hidden in the other.
// Each attacker takes the next place along its front that is not yet taken, counting those who walk up to it and those
// who hit it. (A soldier moves, and an aim beside him can lie across a base line that turns the attacker round.) A
// giant or the boss stops far off and strikes the ground before him, which has to be the statue's own place.
float Engagement::ChooseSideStep() const {
    constexpr std::array kSideSteps{0.0f, 0.8f, -0.8f, 1.6f, -1.6f, 0.4f, -0.4f, 1.2f, -1.2f};
    if (!enemy || enemy->Type != EntityType::kStatue || !GetEntityManager()) return 0;
    if (GetEntity().Type == EntityType::kGiant || GetEntity().Type == EntityType::kBoss) return 0;
    const auto& receiver = enemy->Get<DamageReceiver>();
    const int taken = GetEntityManager()->PrepairManager->GetNumOfDealer(receiver) +
                      GetEntityManager()->FightManager->GetNumOfDealer(receiver);
    return kSideSteps[static_cast<std::size_t>(taken) % kSideSteps.size()];
}

bool Engagement::FindNearestEnemy() {
    IFactionManager& opponents = GetEntityManager()->OpponentsOf(Get<FactionComponent>().GetFaction());
    enemy = opponents.GetNearestEnemyInRange(GetPosition(), Get<DamageDealer>().Range);
    return static_cast<bool>(enemy);
}

bool Engagement::FindNearestAlly() {
    IFactionManager& friends = GetEntityManager()->FriendsOf(Get<FactionComponent>().GetFaction());
    enemy = friends.GetNearestInRange(GetPosition(), Get<DamageDealer>().Range);
    return static_cast<bool>(enemy);
}

void Engagement::Prepare(const rt::TreeTask& task) {
    GetEntityManager()->PrepairManager->AddNewMatch(enemy->Get<DamageReceiver>(), Get<DamageDealer>());
    prepareFightTask = task;
}

void Engagement::Approach(const rt::TreeTask& task) {
    if (aimedAt_ != enemy) sideStep_ = 0;
    Get<Move>().WalkTo(GetAimPoint().XY(), onArrival);
    Prepare(task);
}

void Engagement::LeavePrepare() const {
    if (!enemy || !GetEntityManager()) return;
    GetEntityManager()->PrepairManager->RemoveMatch(enemy->Get<DamageReceiver>(), Get<DamageDealer>());
}

void Engagement::EndPrepareTask(bool succeeded) { std::exchange(prepareFightTask, {}).Complete(succeeded); }

void Engagement::CloseIn(float squaredReach) const {
    // A foe who edges away is held for a step more: without it, one who drifts at the edge of the reach ends each
    // fight in the frame after it began, and the dealer starts one approach after another on the spot.
    constexpr float kSlack = 0.15f;
    const float held = std::sqrt(std::max(GetSquaredDistance(), squaredReach)) + kSlack;
    Get<DamageDealer>().DistanceFromDealer = held * held;
    LeavePrepare();
    Get<Move>().FaceToPoint(enemy->GetPosition());
}

void Engagement::Open() {
    GetEntityManager()->FightManager->AddNewMatch(enemy->Get<DamageReceiver>(), Get<DamageDealer>());
    Shoot();
}

void Engagement::Shoot() {
    const auto& weapon = Get<Shootable>().Weapon;
    if (!weapon || !Get<DuelLink>().CanUpdate()) return;
    weapon->BeginShoot(enemy.Get());
    engaged_ = true;
}

void Engagement::Aim() const {
    const auto& weapon = Get<Shootable>().Weapon;
    if (!weapon) return;
    weapon->EndShoot();  // A weapon that is raised keeps its first target.
    weapon->BeginShoot(enemy.Get());
}

void Engagement::LowerWeapon() {
    engaged_ = false;
    if (const auto& weapon = Get<Shootable>().Weapon) weapon->EndShoot();
}

bool Engagement::StopIfAsked() {
    if (!std::exchange(WillStopFighting, false)) return false;
    EndPrepareTask(false);
    LowerWeapon();
    if (HasLiveTarget()) {
        LeavePrepare();
        enemy = nullptr;
        GetEntity().IsAttacking = false;
    }
    return true;
}

void Engagement::Strike() const {
    if (HasLiveTarget()) Get<DamageDealer>().AddReceiver(enemy->Get<DamageReceiver>(), Get<Shootable>().GetDamage());
}

void Engagement::ThrowEnemy() const {
    if (Get<DuelLink>().IsPvP() || !HasLiveTarget()) return;
    if (auto* miner = enemy->Find<Miner>()) miner->ThrowMe();
    if (auto* soldier = enemy->Find<Soldier>(); soldier && !soldier->IsRome) soldier->ThrowMe(GetPosition());
}

}  // namespace Tolvane::Engine
