#pragma once

#include "dialogs/kit/Controls.hpp"

namespace Tolvane {

/// A round button at the side of the main menu, and the caption under it.
struct Shortcut {
    kit::Tile& button;
    ui::Label& caption;
};

Shortcut AddShortcut(ui::Parent column, std::string name, std::string key, rt::Picture icon, kit::Hue hue);

}  // namespace Tolvane
