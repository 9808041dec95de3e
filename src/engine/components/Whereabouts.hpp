#pragma once

#include "engine/components/EntityComponent.hpp"
#include "runtime/behavior/TaskTable.hpp"

namespace Tolvane::Engine {

/// Where on the field a walking unit stands, seen from its own side.
class Whereabouts final : public EntityComponent, public rt::TaskProvider {
public:
    /// Kept by the contact rules. Past the rear area there is nothing to stop a unit that walks home.
    bool touchesRearArea = false;

    /// Whether it belongs to the army that this machine drives from the left of the field.
    bool AdvancesRight() const;

    bool IsBehindBase() const;
    /// Only a unit that was thrown or set down there gets so far.
    bool IsPastEnemyBase() const;
    /// Within a band around the centre the last answer stands, so that it does not flicker.
    bool IsInEnemyArea() const;

    /// Stores `IsBehindBase` where targeting reads it. Also done on every step: a unit that comes in from behind
    /// its base may stop on it, past its line, where no contact with the base tells it that it is back in battle.
    void SetBehindTheBase() const;
    /// Marks the unit as out of the battle and calls its side's tower bowmen.
    void RetreatByPassTheBase() const;
    void LeavingRearArea() const;

    void DeclareTasks(rt::TaskTable& tasks) override;
    void OnWake() override;
    void OnStart() override;

private:
    bool IsBehindBaseOf(bool allySide) const;

    PlayerID playerId = PlayerID::kPlayer1;
};

}  // namespace Tolvane::Engine
