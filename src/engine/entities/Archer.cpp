#include "engine/entities/Archer.hpp"

#include "engine/components/Engagement.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/strategy/weapon/Armoury.hpp"
#include "engine/utils/Geometry.hpp"

namespace Tolvane::Engine {

void Archer::SetupWeapon() {
    _shootWeapon = ArmWithBow(*this, BowKind::kField, {*this, &Archer::OnShoot});
    Get<Shootable>().SetShootPosition({*this, &Archer::GetShootPosition});
}

// The offset is where the arrow is seen to leave: at the bow, which she holds out on the side that she faces, on a
// field that is drawn turned. Taken as a step across the field and turned by her side, it made arrows appear out of
// thin air: half a unit behind an ally's back, and a unit in front of an enemy at knee height.
rt::Vec3 Archer::GetShootPosition() const {
    const float side = Get<Move>().IsFaceToForward() ? 1 : -1;
    return GetPosition() + RotationPosition::IsometricToCartesian({side * 0.5f, 1});
}

void Archer::PrepareToFight(const rt::TreeTask& task) {
    soldiering->State = SoldierState::kPrepair;
    if (engagement->HasLiveTarget() && IsAlive) AnimationMoveSlowly();
    PrepareInPlace(task);
}

void Archer::OnShoot() {
    constexpr float kStrikeRelease = 0.5f;
    const Entity* target = CanUpdate() ? TargetOrStop() : nullptr;
    if (!target) return;

    auto& move = Get<Move>();
    move.FaceToPoint(target->GetPosition());
    move.StopMoving();
    if (ChooseStrike()) {
        _shootWeapon->Delay = kStrikeRelease;
        rigAnimation->SetAnimation(ActionAnimation::kAttackRunning, {.onEnd = {*this, &Archer::FinishStrike}});
    } else {
        _shootWeapon->Delay = 0;
        rigAnimation->SetAnimation(ActionAnimation::kShot, {.onEnd = {*this, &Archer::DrawAgain}});
    }
    SendFightInformation(*target, ActionAnimation::kAim2);
}

void Archer::FinishStrike() {
    _shootWeapon->Delay = 0;
    ResetStriker();
    Get<Shootable>().SetCustomDamage(0);
    DrawAgain();
}

void Archer::DrawAgain() {
    rigAnimation->SetAnimation(ActionAnimation::kAim2, {.onEnd = {*this, &Archer::OnAfterShoot}});
}

void Archer::FightFromInformation(Entity& enemy, ActionAnimation /*animation*/) {
    if (!BeginReplay(enemy)) return;
    Get<Move>().StopMoving();
    engagement->Aim();
    rigAnimation->SetAnimationForce(ActionAnimation::kShot, false);
}

}  // namespace Tolvane::Engine
