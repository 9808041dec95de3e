#pragma once

#include <string_view>

#include "runtime/render/Picture.hpp"
#include "runtime/text/Format.hpp"

namespace Tolvane {

/// The picture of the music's or the sound's switch ("Music" or "Sound"), as the settings and the pause show it.
inline rt::Picture SwitchPicture(std::string_view setting, bool isOn) {
    return rt::Format("Textures/Dialog/New{0}{1}", setting, isOn ? 1 : 0);
}

}  // namespace Tolvane
