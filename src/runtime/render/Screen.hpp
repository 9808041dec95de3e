#pragma once

#include "runtime/core/Global.hpp"
#include "runtime/core/Math.hpp"

namespace rt {

/// The measures of what the game is drawn on, in pixels from the bottom left. The window keeps them up to date.
struct Screen {
    /// The height of every screen in layout units.
    static constexpr float kLayoutHeight = 600;

    /// Starts with the size in the run's options.
    Screen();

    Vec2 size;
    /// The part that no notch or rounded corner hides.
    Rect safeArea;
    /// 0 when the display does not say.
    float dotsPerInch = 0;

    /// Also makes all of it safe.
    void Resize(Vec2 pixels);

    float Aspect() const { return size.x / size.y; }
    float PixelsPerLayoutUnit() const { return size.y / kLayoutHeight; }
};

inline Screen& GetScreen() { return Global<Screen>(); }

}  // namespace rt
