/*
 * Runs one timed effect: a start resets the countdown, updates advance it and report progress, and
 * running out is announced once.
 */
#include "engine/strategy/booster/CountDownBooster.hpp"

namespace Tolvane::Engine {

CountDownBooster::CountDownBooster(BoosterType boosterType, IDBooster idBooster, std::unique_ptr<ICountDown> countDown,
                                   EntityType entityType, int amount)
    : Type(boosterType), Id(idBooster), _countDown(std::move(countDown)), _entityType(entityType), _amount(amount) {}

bool CountDownBooster::BeginBoost() {
    if (counting_) return false;
    BoostCallback(Type, Id, _entityType, _amount);
    _countDown->Reset();
    counting_ = true;
    return true;
}

// Stops silently: `TimeEndCallback` is called only when the countdown runs out in `Update`.
bool CountDownBooster::EndBoost() { return std::exchange(counting_, false); }

void CountDownBooster::Update(float delta) {
    if (!counting_) return;
    _countDown->Update(delta);
    ProcessCallback(Type, _countDown->GetProgress());
    if (!_countDown->IsTimeEnd()) return;
    // Cleared before the callback, so that a handler can call `BeginBoost` again at once.
    counting_ = false;
    TimeEndCallback(Type, Id, _entityType);
}

}  // namespace Tolvane::Engine
