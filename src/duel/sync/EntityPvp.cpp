/*
 * Decides which reports of one object are worth queueing, and applies the position and velocity
 * received for it. Animations, facing and fights are queued as they happen. Velocity is only
 * noted, until EntityPvpManager calls UpdateBeforeSend ahead of each message and both velocity and
 * position are compared with what was last queued.
 */
#include "duel/sync/EntityPvp.hpp"

#include "duel/sync/EntityPvpManager.hpp"
#include "duel/sync/MovePvp.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Whereabouts.hpp"
#include "runtime/core/Clock.hpp"

namespace Tolvane {
namespace {

using Engine::ActionAnimation;

constexpr float kSmallestChange = 0.00001f;

/// How long an animation is not reported again.
double GetQuietSeconds(ActionAnimation animation) {
    using enum ActionAnimation;
    return animation == kWalk || animation == kRun || animation == kMoveSlowly ? 2 : 1;
}

/// Takes `value` as the one last sent, if it is news.
template <typename Vector>
bool TakeChange(std::optional<Vector>& lastSent, Vector value) {
    // Comparing with the last sent value, not the last seen one, lets slow drift add up: from
    // zero, steps of 0.000004 are reported at the third, when the sum reaches 0.000012.
    if (lastSent && (value - *lastSent).Length() < kSmallestChange) return false;
    lastSent = value;
    return true;
}

}  // namespace

bool EntityPvp::IsSimulatedHere() const { return Get<Engine::FactionComponent>().IsAlly(); }

void EntityPvp::AddBundle(EntityPvpBundle bundle) const {
    // Without a manager the bundle is dropped.
    if (const auto& hub = EntityPvpManager::Instance()) hub->AddBundle(entityID, std::move(bundle));
}

void EntityPvp::SendAnimation(ActionAnimation animation) {
    const double now = rt::GetClock().Elapsed();
    // A different animation passes at once. A walk queued at 0 s is held back at 1.5 s and queued
    // again at 2 s.
    if (!IsAlive() || (animation == lastAnimation && now - lastSendAnimation < GetQuietSeconds(animation))) return;
    AddBundle(EntityPvpBundle::Animation(animation));
    lastAnimation = animation;
    lastSendAnimation = now;
}

void EntityPvp::SendFaceTo(bool forward) {
    // The first facing goes out even for an object that is not alive; later ones need a living
    // object and a real turn.
    if (lastFaceTo && (!IsAlive() || *lastFaceTo == forward)) return;
    AddBundle(EntityPvpBundle::FaceTo(forward));
    lastFaceTo = forward;
}

void EntityPvp::SendFightInformation(const std::string& enemyId, ActionAnimation animation) {
    if (!IsAlive()) return;
    AddBundle(EntityPvpBundle::Fight(enemyId, animation));
    // Forgetting the last animation lets the one that follows the fight through at once, even if
    // it is the same as before the fight.
    lastAnimation = ActionAnimation::kNone;
    if (movePvp) movePvp->StopMoving();
}

void EntityPvp::SendStopFighting() {
    if (IsAlive()) AddBundle({DuelCommand::STOP_FIGHTING});
}

void EntityPvp::SendVelocity(rt::Vec2 velocity) {
    if (IsAlive()) lastVelocity = velocity;
}

void EntityPvp::UpdateBeforeSend() {
    // The opponent's objects must stay silent here, or each game would send back the moves it has
    // just received.
    if (!IsAlive() || isStatue || !IsSimulatedHere()) return;
    if (TakeChange(lastSendVelocity, lastVelocity)) AddBundle(EntityPvpBundle::Velocity(lastVelocity));
    if (TakeChange(lastSendPosition, GetPosition())) AddBundle(EntityPvpBundle::Position(GetPosition()));
}

void EntityPvp::UpdateLocalPosition(rt::Vec3 position) const {
    GetNode().position = position;
    // After a pause the jump can clear the base's zone, and a unit that still counted as behind it could not be hit.
    if (const auto* whereabouts = Find<Engine::Whereabouts>()) whereabouts->SetBehindTheBase();
}

void EntityPvp::UpdateVelocity(rt::Vec2 velocity) const {
    if (movePvp) movePvp->UpdateVelocityFromServer(velocity);
}

}  // namespace Tolvane
