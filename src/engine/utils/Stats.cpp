/*
 * Keeps a ready total per statistic: Increase adds to one level and recomputes, GetValue only
 * reads the total.
 */
#include "engine/utils/Stats.hpp"

#include <array>

#include "engine/utils/Dictionary.hpp"

namespace Tolvane::Engine {

float Stats::GetValue(StatId id) const { return Dictionary::Find(m_Total, id); }

void Stats::Increase(StatLevel level, StatId id, float value) {
    Dictionary::Increase(m_Levels[level], id, value);
    Compute(id);
}

void Stats::Compute(StatId id) {
    constexpr std::array kAllLevels{StatLevel::kEmpireTalent};
    Compute(id, kAllLevels);
}

void Stats::Compute(StatId id, std::span<const StatLevel> levels) {
    // Summed afresh from the base, so computing twice counts nothing twice; a missing value adds
    // 0.
    float total = Dictionary::Find(m_Base, id);
    for (const StatLevel level : levels) total += Dictionary::Find(m_Levels[level], id);
    Dictionary::Insert(m_Total, id, total);
}

}  // namespace Tolvane::Engine
