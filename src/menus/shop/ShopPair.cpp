/*
 * Opens the coin or gem shop on the canvas of the dialog it is called from, giving it the caller's
 * handler for the other shop before showing it.
 */
#include "menus/shop/ShopPair.hpp"

#include "menus/shop/DialogCoins.hpp"
#include "menus/shop/DialogGems.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {

void ShowGemShop(DialogBase& from, rt::Action toCoins) {
    DialogGems& shop = DialogGems::Create();
    shop.SetOnChangeToCoins(std::move(toCoins));
    shop.Show(*from.GetCanvas(), true);
}

void ShowCoinShop(DialogBase& from, rt::Action toGems) {
    DialogCoins& shop = DialogCoins::Create();
    shop.SetOnChangeToGems(std::move(toGems));
    shop.Show(*from.GetCanvas(), true);
}

}  // namespace Tolvane
