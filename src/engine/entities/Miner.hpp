#pragma once

#include "engine/Enums.hpp"
#include "engine/entities/Entity.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// The unit that digs gold. `Mining` is his role; this is his health, his death and his place in the formation.
class Miner final : public Entity {
public:
    /// The label that floats up when he pays in.
    rt::Template addGoldText;
    rt::Vec3 DefensePosition;

    bool IsAlly() const;
    bool IsPvP() const;
    /// Tested from where the unit stands; `isBehindBase` answers the flag that is stored from this.
    bool IsBehindBase() const;  // NOLINT(bugprone-virtual-near-miss)

    bool KillMe() override;
    void MoveToDefensePosition(rt::Vec3 position) override { DefensePosition = position; }
    /// Flies a short way towards his own base.
    void ThrowMe() const;
    void ShowGoldSpawn(int golds) const;

    // For trying him out.
    void Working() const { Rehearse(ActionAnimation::kWorking); }
    void Thrown() const { Rehearse(ActionAnimation::kThrown); }
    void Die1() const { Rehearse(ActionAnimation::kDie1); }
    void GoOut() const { Rehearse(ActionAnimation::kGoOut); }
    void GoBack() const { Rehearse(ActionAnimation::kGoBack); }
    void ForceDie() { KillMe(); }
    void ForceThrow() const { ThrowMe(); }

    void OnWake() override;

private:
    void Init();
    void OnStruck() const;
    void OnIncapacitated();
    void Rehearse(ActionAnimation action) const;
};

}  // namespace Tolvane::Engine
