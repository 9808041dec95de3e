#pragma once

#include <array>
#include <optional>

#include "battle/level/LevelCallbacks.hpp"

namespace Tolvane {
class LevelView;
}

namespace campaign {

/// In the order of the battle screen's buttons.
inline constexpr std::array kTrainable{Tolvane::EntityType::kMiner,  Tolvane::EntityType::kSword,
                                       Tolvane::EntityType::kArcher, Tolvane::EntityType::kSpear,
                                       Tolvane::EntityType::kWizard, Tolvane::EntityType::kGiant};

/// Whether that level shows the unit's button and upgrade card. The statue's card is always shown.
bool IsUnlocked(Tolvane::EntityType type, int level);

/// What a glance at the field tells.
struct Survey {
    /// The worth of each side's soldiers in gold, less their wounds.
    float ownStrength = 0;
    float enemyStrength = 0;
    /// Whether the two armies are within reach of each other.
    bool inContact = false;
    /// Whether an enemy soldier is in the player's half.
    bool invaded = false;
    int goldInOwnMines = 0;
    /// From 0 to 1; none while the enemy has no statue.
    std::optional<float> enemyStatue;
    float ownStatue = 0;
};

/// Stands in for the battle screen: a player sees and does through it what one could there, and no more.
class Controls {
public:
    /// Begins the match.
    Controls(Tolvane::LevelView& level, int number, Tolvane::LevelMode mode);

    Tolvane::LevelMode GetMode() const { return mode_; }
    /// None until the match has ended.
    std::optional<bool> GetVictory() const { return victory_; }
    int GetGold() const { return gold_; }
    /// All the gold that has come in since the match began.
    int GetGoldEarned() const { return goldEarned_; }
    bool IsFull() const;
    Survey Look() const;

    bool Offers(Tolvane::EntityType type) const { return IsUnlocked(type, number_); }
    int GetCost(Tolvane::EntityType type) const { return ButtonOf(type).cost; }
    /// The living and those in training.
    int Count(Tolvane::EntityType type) const { return ButtonOf(type).alive + ButtonOf(type).GetWaiting(); }
    int CountWaiting() const;
    /// Does nothing without the button, the gold or the room.
    void Train(Tolvane::EntityType type);

    Tolvane::ControlCommand GetOrder() const { return order_; }
    void GiveOrder(Tolvane::ControlCommand order);
    void UseBooster(Tolvane::BoosterType type);

private:
    struct Button final : rt::Object, Tolvane::ICreateButton {
        int cost = 0;
        int alive = 0;
        int waiting = 0;
        bool training = false;

        int GetWaiting() const { return training ? waiting : 0; }

        void SetCost(int value) override { cost = value; }
        void UpdateCurrentEntityOnScene(int total) override { alive = total; }
        void ShowTraining(bool shown) override { training = shown; }
        void SetTimeLeft(float /*share*/) override {}
        void SetWaitingCount(int count) override { waiting = count; }
    };

    const Button& ButtonOf(Tolvane::EntityType type) const;

    Tolvane::LevelView& level_;
    int number_;
    Tolvane::LevelMode mode_;
    std::array<Button, kTrainable.size()> buttons_;
    Tolvane::ControlCommand order_ = Tolvane::ControlCommand::kDefense;
    int gold_ = 0;
    int goldEarned_ = 0;
    std::optional<bool> victory_;
};

}  // namespace campaign
