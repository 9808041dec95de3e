#pragma once

#include <functional>

#include "runtime/render/Display.hpp"

namespace rt {

class Runtime;

/// What a frame of the real-time loop took, from reading the input to showing the picture.
struct FrameTiming {
    double began = 0;  ///< As `Clock::SteadySeconds`.
    double stepSeconds = 0;
    double drawSeconds = 0;  ///< Nothing while the window is minimised.
    FrameStats drawn;
};

/// Steps and draws `runtime` in its window at the target frame rate, until the player closes the window or the game
/// asks to quit. `onFrame` hears of each frame once it has been shown, which is for measuring the loop.
void RunInRealTime(Runtime& runtime, const std::function<void(const FrameTiming&)>& onFrame = {});

}  // namespace rt
