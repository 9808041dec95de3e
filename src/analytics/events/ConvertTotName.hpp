#pragma once

#include <string>

#include "foundation/Enums.hpp"
#include "foundation/rewards/DefeatBonus.hpp"

/// The names that analytics know boosters and upgrades by.
namespace Tolvane::ConvertTotName {

/// Throws `std::out_of_range` for a number that is no booster.
std::string ConvertToBoosterName(BoosterType type);

/// Logs an error and answers "" for a number that is no bonus.
std::string ConvertToBoosterName(DefeatBonus bonus);

/// By the slot on the unit's upgrade card, in the variant that the player fields. Throws `std::out_of_range`.
std::string ConvertToUpgradeName(EntityType entityType, int skillIndex);

}  // namespace Tolvane::ConvertTotName
