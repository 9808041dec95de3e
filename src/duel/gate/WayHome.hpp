#pragma once

#include "runtime/core/Callback.hpp"

namespace Tolvane {

class MainMenu;

/// Loads the main menu, and hands it to `onLoaded` before its first frame.
void LoadMainMenu(rt::Callback<void(MainMenu&)> onLoaded);

/// Whether the configuration has the way back from the duel end at the menu's shop.
bool ReturnsToShop();

}  // namespace Tolvane
