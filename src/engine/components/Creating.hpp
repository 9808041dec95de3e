#pragma once

#include <optional>
#include <string>

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

class IControlManager;

/// What shows the player a unit type's training: its button.
class ITrainingDisplay {
public:
    virtual ~ITrainingDisplay() = default;

    /// Shows or hides the progress ring with its count, and the cancel button.
    virtual void ShowTraining(bool shown) = 0;
    /// The share of the current unit's time that is still to come: the ring empties as it trains.
    virtual void SetTimeLeft(float share) = 0;
    /// The units still to train, the current one included.
    virtual void SetWaitingCount(int count) = 0;
};

/// Trains the waiting units of one type for one side, one after another, while it is not paused.
class Creating final : public EntityComponent {
public:
    /// `last`: no more are waiting. `cancelled`: no unit is to be made.
    using DoneCallback =
        rt::Callback<void(FactionType, EntityType, const std::string& classResult, bool last, bool cancelled)>;

    bool IsAlly = false;
    /// The share of the time that the training booster saves.
    std::optional<float> Reduce;
    float BaseSeconds = 0;
    /// The units still to make, the current one included.
    int Total = 0;

    /// `button` may be null. `done` may remove and destroy this timer.
    void Initalize(FactionType faction, EntityType type, ITrainingDisplay* button, DoneCallback done);

    /// It starts paused.
    void StartCreate(float seconds, int total);
    void StopCreate();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    void AddWaitMore(int more);
    /// Cancels the whole timer when nothing is left.
    void RemoveWait(int less);

    IControlManager& GetControlManager() const;
    float GetFinalSeconds() const { return BaseSeconds * (1 - Reduce.value_or(0)); }

    void OnWake() override;

private:
    void WaitBeforeCreate(float delta);
    void FinishUnit();
    void UpdateTotalText() const;
    void ShowTimeLeft(float share) const;

    FactionType faction_ = FactionType::kUnknown;
    EntityType type_ = EntityType::kUnknown;
    rt::Ref<ITrainingDisplay> button_;
    DoneCallback done_;
    float elapsed_ = 0;
    bool creating_ = false;
    bool paused_ = false;
};

}  // namespace Tolvane::Engine
