#pragma once

#include "engine/Enums.hpp"
#include "engine/Hosts.hpp"
#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// A unit's or statue's end of a duel: who drives it, and its reports to the other player. Outside a duel the
/// entity drives itself and the reports go nowhere.
class DuelLink final : public EntityComponent {
public:
    bool IsPvP() const { return isPvp; }
    /// False for the other player's entities, which only replay what is received.
    bool CanUpdate() const;

    /// Reports a blow that has landed here, and answers whether it counts at once. One on this player's own entity
    /// counts only when the other player reports it.
    bool ReportDamage(float amount) const;

    void SendAnimation(ActionAnimation animation) const;
    void SendFightInformation(const Entity& target, ActionAnimation animation) const;
    void SendStopFighting() const;
    void SendSpawnInformation() const;
    void SendDie() const;

    void OnWake() override { isPvp = IsDuel(); }

private:
    IEntityPvp* FindIdentity() const { return isPvp ? Find<IEntityPvp>() : nullptr; }

    bool isPvp = false;
};

}  // namespace Tolvane::Engine
