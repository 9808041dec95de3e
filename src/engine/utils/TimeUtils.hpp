#pragma once

#include "runtime/core/Clock.hpp"

namespace Tolvane::Engine {

namespace TimeUtils {

/// The length of the last frame, as opposed to that of the fixed step.
inline float GetDelta() { return rt::GetClock().Delta(); }

}  // namespace TimeUtils

}  // namespace Tolvane::Engine
