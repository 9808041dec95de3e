/*
 * Reads the current screen at every conversion and stores nothing, so results follow a change of
 * size or density.
 */
#include "foundation/screen/ScreenUtils.hpp"

#include "runtime/render/Screen.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane::ScreenUtils {

float ConvertPixelsToDp(float pixels) {
    constexpr float kBaseDensity = 160;
    const float density = rt::GetScreen().dotsPerInch;
    // At 320 dots per inch, 100 pixels give 100 / (320 / 160) = 50. The check also keeps a density
    // of 0 out of the division.
    return density > 0 ? pixels / (density / kBaseDensity) : pixels;
}

float ConvertPixelsToUnit(float pixels) { return pixels / rt::GetScreen().PixelsPerLayoutUnit(); }

float ConvertUnitToPixels(float unit) { return unit * rt::GetScreen().PixelsPerLayoutUnit(); }

float PhysicScreenWidth() { return rt::GetScreen().size.x; }

float PhysicSreenHeight() { return rt::GetScreen().size.y; }

float GetSizeOfWord(const rt::ui::Label& label, std::string_view word) {
    return rt::MeasureText(word, label.GetStyle().size, label.GetStyle().weight);
}

}  // namespace Tolvane::ScreenUtils
