#pragma once

#include <array>

#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

/// The gold of both sides.
class IGoldManager {
public:
    virtual ~IGoldManager() = default;

    /// The player's, then the enemy's.
    std::array<int, 2> Golds{};

    int& GoldOf(FactionType side) { return Golds[side == FactionType::kAlly ? 0 : 1]; }

    /// Announces gold that a side has earned.
    virtual void Spawn(FactionType factionType, int amount) = 0;
};

}  // namespace Tolvane::Engine
