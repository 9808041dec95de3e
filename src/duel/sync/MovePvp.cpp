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

// An animation that must not be interrupted holds a turn back, so what is sent is the facing that the unit has.
void MovePvp::FaceAndReport(bool forward) {
    if (!IsAlly()) return;
    forward ? Move::FaceToForward() : Move::FaceToBackward();
    entityPvp->SendFaceTo(IsFaceToForward());
}

// The owner turns only when it may, and the facing is sent once: one held back here would stay wrong for good.
void MovePvp::UpdateFaceTo(bool forward) { TurnNow(forward); }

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
