/*
 * Sets the screen's size, at first from the run's options.
 */
#include "runtime/render/Screen.hpp"

#include "runtime/core/Runtime.hpp"

namespace rt {

Screen::Screen() {
    const RunOptions& options = GetRunOptions();
    Resize({static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});
}

void Screen::Resize(Vec2 pixels) {
    // At least one pixel, so that Aspect does not divide by zero.
    size = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    safeArea = Rect::Between({}, size);
}

}  // namespace rt
