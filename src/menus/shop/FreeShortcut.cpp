/*
 * Builds the round button, its video badge and the hanging reward tag, and returns references to
 * the parts that the calling cell has to wire up and fill.
 */
#include "menus/shop/FreeShortcut.hpp"

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {

FreeShortcut FreeShortcut::AddTo(rt::Node& parent, FreeAllowance::Currency currency, float side) {
    const bool isCoins = currency == FreeAllowance::Currency::kCoins;
    kit::Tile& button = kit::IconButton(parent, isCoins ? "FreeCoins" : "FreeGems",
                                        kit::Icon(isCoins ? "coins_2" : "gems_2"), kit::Hue::kBlue, side);
    // The sizes follow `side`: at 76 the icon's inset is 9.88 and the badge measures 33.44.
    button.icon->Fill(side * 0.13f);
    ui::AddImage(button, "Video", kit::Icon("video")).Sized(side * 0.44f).At(ui::kTopRight, 7, 5);
    kit::Tag& reward = kit::PriceTag(button, "Amount", kit::Icon(isCoins ? "coin" : "gem")).Hanging();
    return {button, *reward.label};
}

ui::Label& FreeShortcut::AddRemainText() const {
    return ui::AddLabel(*amountText.GetNode().GetParent(), "Remain", {}, {.size = 12});
}

}  // namespace Tolvane
