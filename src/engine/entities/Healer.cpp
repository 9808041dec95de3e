/*
 * Runs a soldier's fight cycle on friends: a condition finds the ally, and the shot faces him and
 * fires the weapon's action at the hit moment of the healing animation.
 */
#include "engine/entities/Healer.hpp"

#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/strategy/weapon/Armoury.hpp"

namespace Tolvane::Engine {

void Healer::DeclareTasks(rt::TaskTable& tasks) {
    Soldier::DeclareTasks(tasks);
    tasks.AddCondition("FindNearestAlly", *this, &Healer::FindNearestAlly);
}

void Healer::SetupWeapon() {
    ArmForHealing(*this, {*this, &Healer::OnShoot});
    Get<Shootable>().SetShootPosition({*this, &Healer::GetShootPosition});
}

bool Healer::FindNearestAlly() { return !IsBehindBase() && engagement->FindNearestAlly(); }

void Healer::OnShoot(const rt::Action& shoot) {
    const Entity* target = TargetOrStop();
    if (!target) return;
    Get<Move>().FaceToPoint(target->GetPosition());
    // Stopping after the cast lets her state fall back to idle, so the next heal can go to whoever
    // is nearest by then.
    rigAnimation->SetAnimation(ActionAnimation::kHealing,
                               {.onHit = shoot, .onEnd = {*this, &Healer::StopFightingImmediately}});
}

}  // namespace Tolvane::Engine
