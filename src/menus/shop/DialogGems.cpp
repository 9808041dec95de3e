/*
 * Builds the gem shop's window, hands its cards to a ShopCounter and closes towards the coin shop
 * or back. Both ways out go through Leave, which differs only in what it reports and which action
 * it runs at the end. OnStart registers for wallet changes and opens the counter, and OnDestroy
 * unregisters with the same key.
 */
#include "menus/shop/DialogGems.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/ShopCounter.hpp"
#include "menus/shop/ShopLayout.hpp"

namespace Tolvane {

void DialogGems::Build() {
    counter_ = GetNode().Add<ShopCounter>();

    const ShopWindow window = BuildShopWindow(*this, "shop_gems", kit::Hue::kPurple, 4);
    AddGemCards(window.shelf, *counter_);
    restoreButton = AddRestoreCard(window.shelf, *counter_).Hidden();
    window.back.OnClick(*this, &DialogGems::OnBackButtonClicked);
    gemBar = window.gemBar;
    gemBar->SetOnCoinsClicked({*this, &DialogGems::OnCoinButtonClicked});
    gemBar->GetNode().FindChild("Gems/More")->SetActive(false);
}

void DialogGems::OnStart() {
    gemBar->ShowWallet();
    gemBar->SetOnGemsCoinsChanged(StoreDialog::kDialogGems);
    counter_->Open(*GetCanvas(), *gemBar);
}

void DialogGems::OnDestroy() {
    Dialog::OnDestroy();
    gemBar->RemoveOnGemsCoinsChanged(StoreDialog::kDialogGems);
}

void DialogGems::OnCoinButtonClicked() {
    // This tap is reported under the upgrade category and the back button under the gem shop's
    // own, which is why Leave takes the category as a parameter.
    Leave(Track::Category::DIALOG_UPGRADE, "Coins Button", OnChangeToCoinsCallback);
}

void DialogGems::OnBackButtonClicked() { Leave(Track::Category::DIALOG_IAP_GEMS, "btn_back", {}); }

void DialogGems::Leave(const char* category, const char* buttonName, const rt::Action& next) {
    // The flag is the counter's, not the dialog's, so setting it from either side keeps this
    // dialog from leaving a second time.
    if (std::exchange(counter_->IsClicked, true)) return;
    AnalyticsController::GetInstance().TrackEventClick(category, buttonName);
    PlaySound(Audio::kTap);
    // Hidden first, so that this fade's resume comes before the pause of the shop that takes over.
    Hide(true);
    next();
}

}  // namespace Tolvane
