#pragma once

#include "runtime/core/Callback.hpp"

namespace Tolvane {

class DialogBase;

/// The coin and gem shops open each other: shown over `from`, each one's way to the other runs the action given,
/// which is the caller's own handler for the other shop.
void ShowGemShop(DialogBase& from, rt::Action toCoins);
void ShowCoinShop(DialogBase& from, rt::Action toGems);

}  // namespace Tolvane
