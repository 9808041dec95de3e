#include "runtime/render/RealTimeLoop.hpp"

#include <chrono>
#include <thread>

#include "runtime/core/Clock.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Window.hpp"

namespace rt {
namespace {

/// A frame this close to its due length counts as exactly that: the timer's jitter would show as uneven motion.
constexpr double kJitterSeconds = 0.002;

}  // namespace

void RunInRealTime(Runtime& runtime, const std::function<void(const FrameTiming&)>& onFrame) {
    Display& display = GetDisplay();
    Window& window = display.GetWindow();
    double stepped = Clock::SteadySeconds();
    double due = stepped;

    while (!IsQuitRequested()) {
        const double frameSeconds = 1.0 / std::max(GetTargetFrameRate(), 1);
        const double behind = Clock::SteadySeconds() - stepped;
        const double seconds = std::abs(behind - frameSeconds) < kJitterSeconds ? frameSeconds : behind;
        stepped += seconds;

        FrameTiming timing{.began = Clock::SteadySeconds()};
        window.PumpEvents();
        runtime.Step(static_cast<float>(std::max(seconds, 0.0)));
        const double drawing = Clock::SteadySeconds();
        timing.stepSeconds = drawing - timing.began;
        if (!window.IsMinimised()) {
            timing.drawn = display.Present();
            timing.drawSeconds = Clock::SteadySeconds() - drawing;
        }
        if (onFrame) onFrame(timing);

        // On a display of the target's own rate, presenting has done the waiting already.
        const double now = Clock::SteadySeconds();
        due = std::max(due + frameSeconds, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
}

}  // namespace rt
