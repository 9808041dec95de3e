/*
 * Puts a button on the upgrade screen that pays coins for watched ads. AddTo builds the button and
 * wires its tap, OnStart hides it if it is switched off or no ads are left, and a tap hands a
 * FreeAdChain the terms of the run. The chain calls back to count the ad and to celebrate, which
 * flies the coins to gemBar.
 */
#include "menus/shop/CoinShopFreeUpgrade.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/Dialog.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/rewards/FreeDataManager.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/FreeShortcut.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {

CoinShopFreeUpgrade& CoinShopFreeUpgrade::AddTo(rt::Node& parent, DialogBase& dialogUpgrade, float side) {
    const auto look = FreeShortcut::AddTo(parent, FreeAllowance::Currency::kCoins, side);
    // The cell sits on the button's own node, so switching that node off in CheckToHideButton
    // hides the button itself.
    auto& cell = look.button.GetNode().Add<CoinShopFreeUpgrade>();
    cell.dialogUpgrade = dialogUpgrade;
    cell.amountText = look.amountText;
    look.button.OnClick(cell, &CoinShopFreeUpgrade::OnAdsButtonClicked);
    return cell;
}

void CoinShopFreeUpgrade::OnStart() {
    CheckToHideButton();
    ServiceLocator::Resolve<FreeDataManager>().SetOnFreeCoinsAdsChanged(
        {*this, &CoinShopFreeUpgrade::CheckToHideButton});
    isListening_ = true;
    UpdateAmountText();
}

void CoinShopFreeUpgrade::OnDestroy() {
    auto* counters = ServiceLocator::Find<FreeDataManager>();
    // The removal takes no argument to say whose listener goes, so a cell destroyed before its
    // start must not call it. The manager may be gone by now, hence the null test.
    if (counters && isListening_) counters->RemoveFreeCoinsAdsChanged();
}

// Hides but never shows again. It also runs when the count changes, so with a total of 3 the
// button goes once the third ad is counted.
void CoinShopFreeUpgrade::CheckToHideButton() {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    if (!config.IsOn(ConfigKey::OptionConfig, "coins_ads_button_upgrade_dialog") || !IsAvailable()) {
        GetNode().SetActive(false);
    }
}

void CoinShopFreeUpgrade::OnAdsButtonClicked() {
    const auto trackReward = [](int amount) {
        AnalyticsController::GetInstance().TrackEventCointRewarded(Track::Category::DIALOG_COINS, amount);
    };
    freeAds_.Start(*dialogUpgrade->GetCanvas(), {.allowance = GetAllowance(),
                                                 .cover = FreeAdChain::Cover::kOwnLockScreen,
                                                 .category = Track::Category::DIALOG_UPGRADE,
                                                 .moreCategory = Track::Category::DIALOG_WATCH_MORE_COIN,
                                                 .trackReward = trackReward,
                                                 .countAd = {*this, &CoinShopFreeUpgrade::OnReceiveReward},
                                                 .celebrate = {*this, &CoinShopFreeUpgrade::Celebrate}});
}

void CoinShopFreeUpgrade::Celebrate(rt::Action offerMore) {
    // When an offer follows, the chain takes its lock screen down itself just before showing it.
    // With no offer nothing else would, so it is done here.
    if (!offerMore) freeAds_.RemoveLockScreen();
    gemBar->DoFlyObject(FlyObject::kFlyCoins, GetBox(), dialogUpgrade->GetCanvas()->GetNode(), std::move(offerMore));
}

}  // namespace Tolvane
