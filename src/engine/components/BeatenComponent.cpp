/*
 * Takes a unit out of its roles while it is knocked back. Thrown marks the roles as beaten, plays
 * the animation and hands Move a landing action, which sets beaten roles' State to idle and then
 * runs the caller's callback. In a duel, animations that were accepted here are also sent through
 * IEntityPvp.
 */
#include "engine/components/BeatenComponent.hpp"

#include "engine/Hosts.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Soldiering.hpp"

namespace Tolvane::Engine {

void BeatenComponent::OnWake() { isPvp = IsDuel(); }

bool BeatenComponent::IsAlly() const { return Get<FactionComponent>().IsAlly(); }

void BeatenComponent::Thrown(rt::Vec3 target, rt::Action callback) {
    isThrown = true;
    SuspendRoles();
    AnimationThrown();

    // The order matters: ResetToNonBeaten refuses while isThrown is set, so clearing it later
    // would leave the roles beaten. The callback comes last and finds the unit already idle.
    const auto land = [this, callback = std::move(callback)] {
        isThrown = false;
        ResetToNonBeaten();
        AnimationIdle();
        callback();
    };
    if (auto* move = Find<Move>()) {
        move->Thrown(target, {*this, land});
    } else {
        // A unit that cannot move lands at once, so its callback runs before Thrown returns.
        land();
    }
}

void BeatenComponent::SuspendRoles() const {
    if (auto* soldiering = Find<Soldiering>()) {
        // The state is written after the stop, so kBeaten stands whatever the stop does to it.
        soldiering->StopCurrentAction();
        soldiering->State = SoldierState::kBeaten;
    }
    if (auto* mining = Find<Mining>()) {
        mining->StopAllTask();
        mining->State = MiningState::kBeaten;
        mining->FightState = FightingState::kBeaten;
    }
}

bool BeatenComponent::ResetToNonBeaten() {
    if (isThrown) return false;
    // Only a beaten role is touched; one that is in another state keeps it. The result is true
    // even if nothing was beaten.
    if (auto* soldiering = Find<Soldiering>(); soldiering && soldiering->State == SoldierState::kBeaten) {
        soldiering->State = SoldierState::kIdle;
    }
    if (auto* mining = Find<Mining>(); mining && mining->State == MiningState::kBeaten) {
        mining->State = MiningState::kIdle;
    }
    return true;
}

void BeatenComponent::AnimationIdle() {
    if (CanUpdate() && Get<RigAnimation>().SetAnimation(ActionAnimation::kIdle, {.loop = true})) {
        SendAnimation(ActionAnimation::kIdle);
    }
}

void BeatenComponent::AnimationThrown() {
    auto& animation = Get<RigAnimation>();
    if (!CanUpdate() || !animation.HadAnimation(ActionAnimation::kThrown)) return;
    if (animation.SetAnimation(ActionAnimation::kThrown)) SendAnimation(ActionAnimation::kThrown);
}

void BeatenComponent::SendAnimation(ActionAnimation animation) const {
    if (auto* entityPvp = Find<IEntityPvp>(); isPvp && entityPvp) entityPvp->SendAnimation(animation);
}

}  // namespace Tolvane::Engine
