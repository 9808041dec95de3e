#pragma once

#include <string>
#include <vector>

#include "foundation/Enums.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane::Engine {

/// One effect of a booster, as the booster table writes it.
struct ElementBooster {
    std::string Id;
    std::string Target;
    /// A factor, a percentage or a count, depending on the effect.
    int Amount = 0;
    /// Seconds, for an effect that lasts.
    int TimeEffect = 0;

    void Describe(rt::JsonFields& fields);
};

/// What one booster is and does. `Name` and `Description` are text keys.
struct EntityBooster {
    BoosterType Type = BoosterType::kMinerHarder;
    std::string Name;
    std::string Description;
    /// In gems.
    int Price = 0;
    std::vector<ElementBooster> Elements;

    void Describe(rt::JsonFields& fields);
};

}  // namespace Tolvane::Engine
