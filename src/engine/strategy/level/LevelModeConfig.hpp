#pragma once

#include <vector>

#include "foundation/Enums.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane::Engine {

/// The levels that are not plain fights over the two statues.
struct LevelModeConfig {
    std::vector<int> Defense;
    std::vector<int> Boss;

    /// From the configuration "level_mode".
    static LevelModeConfig Load();

    LevelMode GetLevelMode(int level) const;

    void Describe(rt::JsonFields& fields);
};

}  // namespace Tolvane::Engine
