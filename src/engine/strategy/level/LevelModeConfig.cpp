/*
 * Reads the lists of special levels from the configuration and sorts a level number into one of
 * three modes.
 */
#include "engine/strategy/level/LevelModeConfig.hpp"

#include <algorithm>

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

LevelModeConfig LevelModeConfig::Load() {
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::LevelMode);
    return rt::FromJson<LevelModeConfig>(document["level_mode"]);
}

LevelMode LevelModeConfig::GetLevelMode(int level) const {
    // Defense is checked first, so a level in both lists is a defense level; one in neither is
    // `kDual`.
    if (std::ranges::count(Defense, level) > 0) return LevelMode::kDefense;
    return std::ranges::count(Boss, level) > 0 ? LevelMode::kBoss : LevelMode::kDual;
}

void LevelModeConfig::Describe(rt::JsonFields& fields) { fields("defense", Defense)("boss", Boss); }

}  // namespace Tolvane::Engine
