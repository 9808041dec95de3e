/*
 * Fires through a weapon that is handed `OnShoot` as its callback, and replays a reported fight as
 * animation only.
 */
#include "engine/entities/Catapult.hpp"

#include "engine/components/Move.hpp"
#include "engine/strategy/weapon/Armoury.hpp"

namespace Tolvane::Engine {

void Catapult::SetupWeapon() { ArmWithMagic(*this, 0, {*this, &Catapult::OnShoot}); }

void Catapult::OnShoot(const rt::Action& shoot) {
    const Entity* target = TargetOrStop();
    if (!target) return;
    Get<Move>().FaceToPoint(target->GetPosition());
    // The shot waits for the animation's hit; the replay below passes no such action and so looses
    // nothing.
    rigAnimation->SetAnimation(ActionAnimation::kAttack, {.onHit = shoot, .onEnd = {*this, &Catapult::OnAfterShoot}});
    SendFightInformation(*target, ActionAnimation::kAttack);
}

void Catapult::FightFromInformation(Entity& enemy, ActionAnimation animation) {
    if (BeginReplay(enemy)) rigAnimation->SetAnimation(animation);
}

}  // namespace Tolvane::Engine
