#include "engine/components/Towering.hpp"

#include "engine/components/DamageDealer.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/ArcherTower.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/strategy/weapon/Armoury.hpp"
#include "engine/utils/Geometry.hpp"

namespace Tolvane::Engine {

void Towering::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("IsWait", *this, &Towering::IsWait);
    tasks.AddCondition("IsRetreat", *this, &Towering::IsRetreat);
    tasks.AddCondition("IsDefense", *this, &Towering::IsDefense);
    tasks.AddCondition("IsFight", *this, &Towering::IsFight);
    tasks.AddCondition("StopCurrentAction", *this, &Towering::StopCurrentAction);
    tasks.AddCondition("FindNearestEnemy", *this, &Towering::FindNearestEnemy);
    tasks.AddAction("Retreat", *this, &Towering::Retreat);
    tasks.AddAction("MoveToDefensePosition", *this, &Towering::MoveToDefensePosition);
    tasks.AddAction("Fight", *this, &Towering::Fight);
}

void Towering::OnWake() {
    Get<DamageDealer>().SetOnStopFight({*this, &Towering::StopFighting});
    Get<Updater>().OnBegin({*this, &Towering::SetupWeapon});
}

void Towering::SetupWeapon() {
    ArmWithBow(GetEntity(), BowKind::kTower, {*this, &Towering::OnShoot});
    Get<Shootable>().SetShootPosition({*this, &Towering::GetShootPosition});
}

// As for the archer: the offset is where the arrow is seen to leave, at the bow on the side that he faces. Taken as a
// step across the field and turned by his side, it started an enemy bowman's arrows more than a unit in front of him,
// at his feet.
rt::Vec3 Towering::GetShootPosition() const {
    const float side = Get<Move>().IsFaceToForward() ? 1 : -1;
    return GetPosition() + RotationPosition::IsometricToCartesian({side * 0.9f, 0.95f, 0.2f});
}

bool Towering::IsWait() const { return Get<ArcherTower>().IsWait; }

// The watch begins again with this walk after every fight: a bowman who is at his slot already would break into a
// run for a step, and turn back to idle, each time.
void Towering::MoveToDefensePosition(const rt::TreeTask& task) {
    State = TowerState::kDefense;
    auto& move = Get<Move>();
    const rt::Vec2 slot = Get<ArcherTower>().DefensePosition.XY();
    if (!move.IsAt(slot)) AnimationMove();
    move.WalkTo(slot, onSlotReached_);
    MoveToDefenseTask = task;
}

void Towering::StopForDefense() const {
    AnimationIdle();
    Get<Move>().StopMoving();
    Get<Move>().FaceToEnemy();
    MoveToDefenseTask.Succeed();
}

bool Towering::StopCurrentAction() {
    std::exchange(MoveToDefenseTask, {}).Succeed();
    Get<Move>().StopMoving();
    AnimationIdle();
    return true;
}

void Towering::Retreat(const rt::TreeTask& task) {
    GetEntityManager()->LevelCallback.DeactiveArcherTower(Get<FactionComponent>().GetFaction());
    State = TowerState::kRetreat;
    // The whole fight ends, and the other player is told: his copy of a bowman whose bow was only lowered here went on
    // loosing arrows from the tower, and then all the way home.
    StopFighting();
    // One called back before he has left the rear area meets no edge of it that would stop him: walking home, he
    // would walk off the field.
    if (Get<Whereabouts>().touchesRearArea) {
        ReachRearArea();
    } else {
        AnimationMove();
        Get<Move>().MoveBackHome();
    }
    task.Succeed();
}

void Towering::ReachRearArea() const {
    StopAnimation();
    Get<Move>().StopMoving();
}

bool Towering::FindNearestEnemy() const { return Get<Engagement>().FindNearestEnemy(); }

void Towering::Fight(const rt::TreeTask& task) {
    auto& engagement = Get<Engagement>();
    if (engagement.HasLiveTarget() && IsAlive()) {
        State = TowerState::kFight;
        engagement.Open();
    }
    task.Complete(static_cast<bool>(engagement.enemy));
}

void Towering::OnShoot() {
    const auto& duel = Get<DuelLink>();
    if (!duel.CanUpdate()) return;
    const auto& engagement = Get<Engagement>();
    if (!engagement.HasLiveTarget()) {
        StopFighting();
        return;
    }
    Get<Move>().FaceToPoint(engagement.enemy->GetPosition());
    AnimationShot();
    duel.SendFightInformation(*engagement.enemy, ActionAnimation::kAim2);
}

void Towering::StopFighting() {
    auto& engagement = Get<Engagement>();
    engagement.LowerWeapon();
    engagement.enemy = nullptr;
    if (State != TowerState::kRetreat) State = TowerState::kIdle;
    Get<DuelLink>().SendStopFighting();
}

void Towering::FightFromInformation(Entity& enemy, ActionAnimation /*animation*/) {
    auto& engagement = Get<Engagement>();
    engagement.enemy = enemy;
    if (!Get<FactionComponent>().IsEnemy() || !enemy.IsAlive || !IsAlive()) return;
    Get<Move>().StopMoving();
    engagement.Aim();
    AnimationShot();
}

void Towering::UpdateAnimation(ActionAnimation actionAnimation) const {
    Get<RigAnimation>().SetAnimationForce(actionAnimation, true);
}

void Towering::AnimationShot() {
    const rt::Action drawAgain{*this, [this] { Get<RigAnimation>().SetAnimation(ActionAnimation::kAim2); }};
    Get<RigAnimation>().SetAnimation(ActionAnimation::kShot, {.onEnd = drawAgain});
}

void Towering::StopAnimation() const { Get<RigAnimation>().StopAnimation(); }

void Towering::Loop(ActionAnimation action) const {
    const auto& duel = Get<DuelLink>();
    if (duel.CanUpdate() && Get<RigAnimation>().SetAnimation(action, {.loop = true})) duel.SendAnimation(action);
}

}  // namespace Tolvane::Engine
