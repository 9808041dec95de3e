/*
 * Stamps an upgrade with its start and end on the wall clock and names its fields for the JSON
 * record.
 */
#include "menus/upgrade/UpgradeTimingInfo.hpp"

#include "runtime/json/JsonRecord.hpp"

namespace Tolvane {

// endTime is worked out from startTime, which must therefore stay declared before it: members are
// initialised in order of declaration.
UpgradeTimingInfo::UpgradeTimingInfo(EntityType entityType, int skillIndex, int currentLevel, float upgradeTime)
    : entityType(entityType),
      skillIndex(skillIndex),
      currentLevel(currentLevel),
      startTime(rt::DateTime::Now()),
      endTime(startTime + rt::TimeSpan::FromHours(upgradeTime)),
      upgradeTime(upgradeTime) {}

bool UpgradeTimingInfo::IsCompleted() const { return endTime <= rt::DateTime::Now(); }

void UpgradeTimingInfo::Describe(rt::JsonFields& fields) {
    fields.Required("entityType", entityType).Required("skillIndex", skillIndex);
    fields.Required("currentLevel", currentLevel).Required("startTime", startTime).Required("endTime", endTime);
    fields.Required("upgradeTime", upgradeTime);
}

}  // namespace Tolvane
