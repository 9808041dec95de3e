/*
 * Keeps one countdown booster for each type and id, and advances them all from the Updater. Each
 * booster reports to the private methods here, which pass the news on to the public callbacks. A
 * booster that has ended stays in the list, so using it again restarts the same object.
 */
#include "engine/components/Boostable.hpp"

#include "engine/components/Updater.hpp"
#include "engine/strategy/booster/CountDownBooster.hpp"

namespace Tolvane::Engine {

void Boostable::OnWake() { Get<Updater>().OnUpdate({*this, &Boostable::Update}); }

void Boostable::ApplyBooster(BoosterType type, IDBooster id, EntityType target, int amount, int timeEffect) {
    const auto seconds = static_cast<float>(timeEffect);
    if (IBooster* known = FindBooster(type, id)) {
        // A running booster gains the new seconds, while a stopped one is given them afresh and
        // begins again.
        if (known->IsCounting()) {
            known->ExpanseTime(seconds);
        } else {
            known->ResetTime(seconds);
            known->BeginBoost();
        }
        return;
    }

    auto booster =
        std::make_unique<CountDownBooster>(type, id, std::make_unique<AutoCountDown>(seconds), target, amount);
    // Wired up before BeginBoost, so that a start reported from inside it already reaches Boost.
    booster->BoostCallback = {*this, &Boostable::Boost};
    booster->TimeEndCallback = {*this, &Boostable::EndBoost};
    booster->ProcessCallback = {*this, &Boostable::Process};
    booster->BeginBoost();
    Boosters.push_back({id, std::move(booster)});
}

void Boostable::StopBooster(BoosterType type, IDBooster id) {
    if (IBooster* booster = FindBooster(type, id)) booster->EndBoost();
}

IBooster* Boostable::FindBooster(BoosterType type, IDBooster id) const {
    for (const Effect& effect : Boosters) {
        // The id alone is not enough: the same id under two types makes two separate boosters.
        if (effect.id == id && effect.booster->GetType() == type) return effect.booster.get();
    }
    return nullptr;
}

void Boostable::Update(float delta) {
    // By position, since a callback may use another booster.
    for (std::size_t index = 0; index < Boosters.size(); ++index) Boosters[index].booster->Update(delta);
}

void Boostable::Boost(BoosterType /*type*/, IDBooster id, EntityType target, int amount) {
    BoostCallback(id, target, amount);
}

void Boostable::EndBoost(BoosterType type, IDBooster id, EntityType target) {
    // Stopped before the end is reported, so a listener that applies the same booster again does
    // so after the countdown has been stopped.
    StopBooster(type, id);
    TimeEndCallback(id, target);
}

void Boostable::Process(BoosterType type, float progress) { ProcessCallback(type, progress); }

}  // namespace Tolvane::Engine
