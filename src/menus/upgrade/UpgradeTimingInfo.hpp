#pragma once

#include "foundation/Enums.hpp"
#include "runtime/text/DateTime.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane {

/// One skill level on its way: bought, and raised when its time is up.
struct UpgradeTimingInfo {
    EntityType entityType = EntityType::kUnknown;
    int skillIndex = 0;
    /// The level that it rises from.
    int currentLevel = 0;
    rt::DateTime startTime;
    rt::DateTime endTime;
    /// In hours.
    float upgradeTime = 0;

    UpgradeTimingInfo() = default;
    /// Starts now.
    UpgradeTimingInfo(EntityType entityType, int skillIndex, int currentLevel, float upgradeTime);

    bool IsCompleted() const;
    bool IsFor(EntityType type, int index) const { return entityType == type && skillIndex == index; }

    void Describe(rt::JsonFields& fields);
};

}  // namespace Tolvane
