#pragma once

#include <map>
#include <span>

#include "engine/Enums.hpp"

namespace Tolvane::Engine {

/// One side's statistics, each the sum of what its sources have added.
class Stats {
public:
    /// 0 for one that was never increased.
    float GetValue(StatId id) const;
    void Increase(StatLevel level, StatId id, float value);

    void Compute(StatId id);
    /// Counts only those sources.
    void Compute(StatId id, std::span<const StatLevel> levels);

private:
    using Values = std::map<StatId, float>;

    Values m_Base;
    std::map<StatLevel, Values> m_Levels;
    Values m_Total;
};

}  // namespace Tolvane::Engine
