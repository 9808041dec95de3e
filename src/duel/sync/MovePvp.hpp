#pragma once

#include "engine/components/Move.hpp"

namespace Tolvane {

class EntityPvp;

/// A duel unit's movement. The player's own units obey the engine, towards whichever end the opponent holds, and note
/// their motion for sending. The opponent's move and turn only by what is received.
class MovePvp final : public Engine::Move {
public:
    /// Takes over from `move`, on the same unit.
    void Init(const Move& move, EntityPvp& identity);
    PlayerID GetPlayerId();

    void FaceToForward() override { FaceAndReport(true); }
    void FaceToBackward() override { FaceAndReport(false); }
    void FaceToEnemy() override { FaceAndReport(IsEnemyForward()); }
    void FaceToHome() override { FaceAndReport(!IsEnemyForward()); }

    void MoveToEnemy() override { Go(IsEnemyForward()); }
    void MoveBackHome() override { Go(!IsEnemyForward()); }
    void MoveToEnemy(float y) override { Go(IsEnemyForward(), y); }
    void MoveBackHome(float y) override { Go(!IsEnemyForward(), y); }
    void SetVelocity(rt::Vec2 velocity) override;

    // What the opponent reports.
    void UpdateFaceTo(bool forward);
    void UpdateVelocityFromServer(rt::Vec2 velocity);

    void OnWake() override;

private:
    /// Whether this unit's enemy lies towards larger x. The first player's army starts on the left for both players.
    bool IsEnemyForward() { return IsAlly() == (GetPlayerId() != PlayerID::kPlayer2); }
    void FaceAndReport(bool forward);
    void Go(bool forward);
    void Go(bool forward, float y);

    PlayerID playerId = PlayerID::kNone;
    rt::Ref<EntityPvp> entityPvp;
};

}  // namespace Tolvane
