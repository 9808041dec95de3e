/*
 * Advances the frame times once per frame and derives the wall clock from the system or, in a
 * simulated run, from those frames.
 */
#include "runtime/core/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "runtime/core/Runtime.hpp"

namespace rt {

void Clock::BeginFrame(float realSeconds) {
    unscaledDelta_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta_ = unscaledDelta_ * timeScale;
    elapsed_ += delta_;
    unscaledElapsed_ += unscaledDelta_;
    // Not capped, so that simulated wall time keeps pace with long frames: 0.25 s at scale 0.5
    // adds 0.05 to `elapsed_`, 0.1 to `unscaledElapsed_` and 0.25 here.
    uncappedElapsed_ += realSeconds;
    ++frame_;
}

std::int64_t Clock::UtcMilliseconds() const {
    if (const auto start = GetRunOptions().simulatedClock) {
        return *start + std::llround((uncappedElapsed_ + skippedSeconds_) * 1000);
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + std::llround(skippedSeconds_ * 1000);
}

double Clock::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace rt
