/*
 * Ties a countdown to three callbacks, for the start, each counted update and the natural end. The
 * constructor does not set them, and time passes only through calls to `Update`.
 */
#pragma once

#include <memory>

#include "engine/strategy/booster/IBooster.hpp"
#include "engine/strategy/timing/CountDown.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane::Engine {

/// One effect of a booster that lasts until its countdown ends.
class CountDownBooster final : public IBooster {
public:
    CountDownBooster(BoosterType boosterType, IDBooster idBooster, std::unique_ptr<ICountDown> countDown,
                     EntityType entityType, int amount);

    rt::Callback<void(BoosterType, IDBooster, EntityType, int amount)> BoostCallback;
    rt::Callback<void(BoosterType, IDBooster, EntityType)> TimeEndCallback;
    rt::Callback<void(BoosterType, float progress)> ProcessCallback;

    BoosterType GetType() const override { return Type; }
    bool IsCounting() const override { return counting_; }
    // Goes straight to the countdown and leaves `counting_` as it is, so this neither starts nor
    // stops the effect.
    void ResetTime(float value) override { _countDown->ResetTime(value); }
    void ExpanseTime(float value) override { _countDown->ExpanseTime(value); }
    bool BeginBoost() override;
    bool EndBoost() override;
    void Update(float delta) override;

private:
    BoosterType Type;
    IDBooster Id;
    // Owned here and used without a null check, so the constructor needs a real countdown.
    std::unique_ptr<ICountDown> _countDown;
    EntityType _entityType;
    int _amount;
    bool counting_ = false;
};

}  // namespace Tolvane::Engine
