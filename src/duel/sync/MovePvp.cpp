#include "duel/sync/MovePvp.hpp"

#include "duel/sync/EntityPvp.hpp"
#include "engine/components/Updater.hpp"

namespace Tolvane {

void MovePvp::OnWake() {
    Get<Engine::Updater>().OnUpdate({*this, [this](float) { FollowWalk(); }});
}

void MovePvp::Init(const Move& move, EntityPvp& identity) {
    Speed = move.Speed;
    Effect = move.Effect;
    entityPvp = identity;
}

PlayerID MovePvp::GetPlayerId() {
    if (playerId == PlayerID::kNone) playerId = Engine::GetLocalPlayer();
    return playerId;
}

void MovePvp::FaceAndReport(bool forward) {
    if (!IsAlly()) return;
    UpdateFaceTo(forward);
    entityPvp->SendFaceTo(forward);
}

void MovePvp::UpdateFaceTo(bool forward) { forward ? Move::FaceToForward() : Move::FaceToBackward(); }

void MovePvp::Go(bool forward) {
    isMoving = true;
    forward ? MoveForward() : MoveBackward();
}

void MovePvp::Go(bool forward, float y) {
    isMoving = true;
    forward ? MoveForward(y) : MoveBackward(y);
}

void MovePvp::SetVelocity(rt::Vec2 velocity) {
    if (!IsAlive() || !IsAlly()) return;
    Move::SetVelocity(velocity);
    entityPvp->SendVelocity(velocity);
}

void MovePvp::UpdateVelocityFromServer(rt::Vec2 velocity) {
    if (!IsAlly()) Move::SetVelocity(velocity);
}

}  // namespace Tolvane
