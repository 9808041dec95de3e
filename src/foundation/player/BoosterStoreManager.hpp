#pragma once

#include <map>

#include "foundation/Enums.hpp"
#include "foundation/services/Service.hpp"

namespace Tolvane {

/// How many of each booster the player owns.
class BoosterStoreManager : public Service {
public:
    static constexpr RegisterService kService{"BoosterStoreManager"};

    virtual int GetBoosterValue(BoosterType type) const = 0;
    virtual void AddBooster(BoosterType type) = 0;
    /// Does nothing when none is owned.
    virtual void TakeBooster(BoosterType type) = 0;
    /// The live table. A booster that was never owned has no entry.
    virtual const std::map<BoosterType, int>& GetBoosters() const = 0;
};

}  // namespace Tolvane
