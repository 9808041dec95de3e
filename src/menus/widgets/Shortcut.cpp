/*
 * Assembles a shortcut from an icon tile and a price tag that serves as its caption.
 */
#include "menus/widgets/Shortcut.hpp"

namespace Tolvane {

Shortcut AddShortcut(ui::Parent column, std::string name, std::string key, rt::Picture icon, kit::Hue hue) {
    kit::Tile& button = kit::IconButton(column, std::move(name), icon, hue, 76);
    button.icon->Fill({14, 10, 14, 18});
    kit::Tag& tag = kit::PriceTag(button, "Caption").SetKey(std::move(key)).Hanging().Width(108);
    tag.padding = {7, 0};
    tag.SetOffset({0, 2});
    tag.label->SetStyle({.size = 14}).Fill();
    // Both members are references, so they must not be used once the controls are destroyed.
    return {button, *tag.label};
}

}  // namespace Tolvane
