#pragma once

// The pieces that the three shops are laid out from.

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {

class DialogBase;
class GemBar;
class ShopCounter;

// Each adds its cards to a grid or a row, whose slots they fill, and enters them at the counter.
void AddCoinCards(ui::Box& shelf, ShopCounter& counter);
void AddGemCards(ui::Box& shelf, ShopCounter& counter);

/// A card that restores purchases.
ui::Button& AddRestoreCard(ui::Box& shelf, ShopCounter& counter);

/// The body of a shop that pops up.
struct ShopWindow {
    GemBar& gemBar;
    ui::Grid& shelf;
    ui::Button& back;
};

/// A dimmed screen with a currency bar along the top and a framed shelf of two rows.
ShopWindow BuildShopWindow(DialogBase& dialog, std::string titleKey, kit::Hue ribbon, int columns);

}  // namespace Tolvane
