/*
 * Turns seconds into ticks; NaN gives zero, and the clamp keeps the product within 64 bits.
 */
#include "runtime/text/TimeSpan.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLimit = 10'000 * 366 * 86400.0;
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds, -kLimit, kLimit) * 1000) * kTicksPerMillisecond};
}

}  // namespace rt
