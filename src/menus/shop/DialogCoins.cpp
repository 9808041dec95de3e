/*
 * Builds the coin shop's window, hands the cards to a ShopCounter and closes in one of two ways.
 * The gem button and the counter's onShortOfGems both lead to OnGemsButtonClicked, which closes
 * this shop and runs the callback for the gem shop, while the back button passes an empty action.
 * OnStart registers for wallet changes and OnDestroy unregisters with the same key.
 */
#include "menus/shop/DialogCoins.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/ShopCounter.hpp"
#include "menus/shop/ShopLayout.hpp"

namespace Tolvane {

void DialogCoins::Build() {
    counter_ = GetNode().Add<ShopCounter>();
    counter_->onShortOfGems = {*this, &DialogCoins::OnGemsButtonClicked};
    counter_->coinOfferLog = "ShowWatchMoreGems";

    const ShopWindow window = BuildShopWindow(*this, "shop_coins", kit::Hue::kBlue, 3);
    AddCoinCards(window.shelf, *counter_);
    window.back.OnClick(*this, &DialogCoins::OnBackButtonClicked);
    gemBar = window.gemBar;
    gemBar->SetOnGemsClicked({*this, &DialogCoins::OnGemsButtonClicked});
    gemBar->GetNode().FindChild("Coins/More")->SetActive(false);
}

void DialogCoins::OnStart() {
    gemBar->ShowWallet();
    gemBar->SetOnGemsCoinsChanged(StoreDialog::kDialogCoins);
    counter_->Open(*GetCanvas(), *gemBar);
}

void DialogCoins::OnDestroy() {
    Dialog::OnDestroy();
    gemBar->RemoveOnGemsCoinsChanged(StoreDialog::kDialogCoins);
}

void DialogCoins::OnGemsButtonClicked() { Leave("Gems Button", OnChangeToGemsCallback); }

void DialogCoins::OnBackButtonClicked() { Leave("Back Button", {}); }

void DialogCoins::Leave(const char* buttonName, const rt::Action& next) {
    // The exchange answers the old value: the first tap gets false and goes on, a later one gets
    // true and returns. The dialog thus closes with one event and one callback.
    if (std::exchange(IsClick, true)) return;
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_UPGRADE, buttonName);
    PlaySound(Audio::kTap);
    // Hidden first, so that this fade's resume comes before the pause of the shop that takes over.
    Hide(true);
    next();
}

}  // namespace Tolvane
