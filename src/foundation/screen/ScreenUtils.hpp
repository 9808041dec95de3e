#pragma once

#include <string_view>

#include "runtime/ui/UiFwd.hpp"

/// Between screen pixels and layout units, of which the screen is 600 high.
namespace Tolvane::ScreenUtils {

/// In pixels of a screen with 160 dots per inch; unchanged when the density is unknown.
float ConvertPixelsToDp(float pixels);
float ConvertPixelsToUnit(float pixels);
float ConvertUnitToPixels(float unit);

float PhysicScreenWidth();
float PhysicSreenHeight();

/// How wide a word is in a label's font.
float GetSizeOfWord(const rt::ui::Label& label, std::string_view word);

}  // namespace Tolvane::ScreenUtils
