#pragma once

#include "engine/manager/IGoldManager.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane::Engine {

/// Holds both sides' gold, and leaves crediting what they earn to the level object.
class DefaultGoldManager final : public IGoldManager {
public:
    using Callback = rt::Callback<void(FactionType, int amount)>;

    DefaultGoldManager(Callback goldCallback, std::array<int, 2> golds) : GoldCallback(std::move(goldCallback)) {
        Golds = golds;
    }

    void Spawn(FactionType factionType, int amount) override { GoldCallback(factionType, amount); }

private:
    Callback GoldCallback;
};

}  // namespace Tolvane::Engine
