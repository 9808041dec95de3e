#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tolvane {

/// A sum that stops at the ends of the range, for counters that come from a save.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

/// The whole part of a float, held to the range of an `int`: a count of seconds or minutes between a saved moment
/// and a clock that may be far from it. Not a number gives 0.
inline int SaturatingInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    if (value <= Limits::min()) return Limits::min();
    if (value >= Limits::max()) return Limits::max();
    return static_cast<int>(value);
}

}  // namespace Tolvane
