/*
 * Stores an amount and a switch for each pair of entity type and booster in one flat array, so
 * that a query is a single indexed read.
 */
#pragma once

#include <array>

#include "engine/manager/IControlManager.hpp"

namespace Tolvane::Engine {

/// Keeps the booster effects in a table, since every unit asks for its own in every step.
class DefaultControlManager final : public IControlManager {
public:
    void EnableBooster(EntityType entityType, IDBooster idBooster, int amount) override {
        At(entityType, idBooster) = {.Amount = amount, .Enable = true};
    }
    void DisableBooster(EntityType entityType, IDBooster idBooster) override {
        // The amount stays, so `GetBoosterAmount` still returns it after the switch is off.
        At(entityType, idBooster).Enable = false;
    }
    bool IsBoosterEnable(EntityType entityType, IDBooster idBooster) const override {
        return BoosterState.at(Slot(entityType, idBooster)).Enable;
    }
    int GetBoosterAmount(EntityType entityType, IDBooster idBooster) const override {
        return BoosterState.at(Slot(entityType, idBooster)).Amount;
    }

private:
    struct BoosterEffect {
        int Amount = 0;
        bool Enable = false;
    };

    // Both sizes rely on `kCatapult` and `kAmbush` being the last enumerators.
    static constexpr std::size_t kTypes = static_cast<std::size_t>(EntityType::kCatapult) + 1;
    static constexpr std::size_t kEffects = static_cast<std::size_t>(IDBooster::kAmbush) + 1;

    // One row of `kEffects` slots per type: with 10 effects, type 2 and effect 3 would give slot 2
    // * 10 + 3 = 23.
    static std::size_t Slot(EntityType type, IDBooster effect) {
        return static_cast<std::size_t>(type) * kEffects + static_cast<std::size_t>(effect);
    }
    BoosterEffect& At(EntityType type, IDBooster effect) { return BoosterState.at(Slot(type, effect)); }

    std::array<BoosterEffect, kTypes * kEffects> BoosterState;
};

}  // namespace Tolvane::Engine
