/*
 * Writes amounts and prices into the labels that the layout attached.
 */
#include "menus/shop/ShopCells.hpp"

#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {

rt::ui::Box& ShopCell::GetBox() const { return GetNode().Get<rt::ui::Box>(); }

void ShopCell::UpdateAmount(int amount) { amountText->SetText(rt::Readable("{0}", amount)); }

void CoinShop::UpdatePrice(float price) {
    // The free coin card has no price label, yet ShopCounter::Open sets a price on each coin cell.
    if (priceText) priceText->SetText(rt::Readable("{0}", price));
}

void GemShop::UpdatePrice(std::string price) {
    if (!price.empty()) priceText->SetText(std::move(price));
}

}  // namespace Tolvane
