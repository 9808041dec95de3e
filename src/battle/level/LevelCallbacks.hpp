#pragma once

#include <vector>

#include "engine/components/Creating.hpp"
#include "foundation/Enums.hpp"
#include "runtime/core/Callback.hpp"

// How the level object reaches the battle screen. A match runs just as well with none of it.

namespace Tolvane {

namespace Engine {
class Health;
}

struct SceneCallback {
    /// The player's gold, at set-up and after every change.
    rt::Callback<void(int gold)> GoldCallback;
    rt::Action GoldNotEnoughCallback;
    /// Called once, with the first result.
    rt::Callback<void(bool win)> OnLevelCompleted;
    /// The enemy has called its reinforcements.
    rt::Action ShowDialogReinforcements;
    rt::Callback<void(BoosterType, float progress)> BoosterProcess;
    rt::Callback<void(ControlCommand ally, ControlCommand enemy, bool hasBoss)> ChangeMusic;
    rt::Action AlarmFull;
    /// Presses the player's Defense order.
    rt::Action DoDefense;
    rt::Action BlinkBlood;
};

struct SoldierCountCallback {
    /// Whether the player's population has reached its limit.
    rt::Callback<bool()> IsFull;
    rt::Callback<void(int count)> SetCount;
};

/// The button that trains one type of unit.
class ICreateButton : public Engine::ITrainingDisplay {
public:
    virtual void SetCost(int cost) = 0;
    /// Shows how many of the player's units of this type are alive.
    virtual void UpdateCurrentEntityOnScene(int total) = 0;
};

/// A group of units that the reinforcement button names when it calls. Who comes is the level's business: the groups
/// are passed along and not read.
struct ReforcementInfo {
    ReforcementInfo(EntityType type, int count) : type(type), count(count) {}

    EntityType type;
    int count;
};

using CallReinforcementsAction = rt::Callback<void(const std::vector<ReforcementInfo>&)>;

/// The button that offers reinforcements when the player's statue is in danger.
class IReforcementButton {
public:
    virtual ~IReforcementButton() = default;

    virtual void InitReforcement(Engine::Health& allyHealth, CallReinforcementsAction callReinforcements,
                                 rt::Action hideAdSoldiers) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace Tolvane
