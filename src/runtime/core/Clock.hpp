#pragma once

#include <cstdint>

#include "runtime/core/Global.hpp"

namespace rt {

/// Whether a wait or an animation follows the global time scale.
enum class TimeBase { Scaled, Unscaled };

/// The frame clock and the wall clock. Nothing else reads the system's time.
class Clock {
public:
    /// A longer frame counts as this long, so that a stall does not snowball into a longer one.
    static constexpr float kLongestFrame = 0.1f;

    /// 0 freezes everything that runs in scaled time. A change shows in the next frame's delta.
    float timeScale = 1;

    float Delta(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? delta_ : unscaledDelta_; }
    float UnscaledDelta() const { return unscaledDelta_; }

    /// The sum of the deltas since the run began.
    double Elapsed(TimeBase base = TimeBase::Scaled) const {
        return base == TimeBase::Scaled ? elapsed_ : unscaledElapsed_;
    }
    std::uint64_t Frame() const { return frame_; }

    /// The wall clock, in milliseconds since 1970-01-01 UTC.
    std::int64_t UtcMilliseconds() const;

    /// Moves the wall clock alone, either way, as if the machine's had been set.
    void SkipWallClock(double seconds) { skippedSeconds_ += seconds; }

    /// Seconds of true time from an arbitrary origin, even in a simulated run: for measuring the outside world.
    static double SteadySeconds();

private:
    friend class Runtime;
    void BeginFrame(float realSeconds);

    float delta_ = 0;
    float unscaledDelta_ = 0;
    double elapsed_ = 0;
    double unscaledElapsed_ = 0;
    double uncappedElapsed_ = 0;
    double skippedSeconds_ = 0;
    std::uint64_t frame_ = 0;
};

inline Clock& GetClock() { return Global<Clock>(); }

}  // namespace rt
