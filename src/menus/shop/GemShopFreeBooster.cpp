/*
 * Puts a free-gem button on the booster dialog and runs its ads. AddTo builds and wires the cell,
 * OnStart decides whether it stays visible and subscribes to the gem ad counter, and a tap starts
 * the ad chain. The button is locked at the tap and again in Celebrate, and the chain's
 * onDialogHidden callback unlocks it.
 */
#include "menus/shop/GemShopFreeBooster.hpp"

#include "analytics/events/Track.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/rewards/FreeDataManager.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/FreeShortcut.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {

GemShopFreeBooster& GemShopFreeBooster::AddTo(rt::Node& parent, DialogBooster& dialogBooster, float side) {
    const auto look = FreeShortcut::AddTo(parent, FreeAllowance::Currency::kGems, side);
    auto& cell = look.button.GetNode().Add<GemShopFreeBooster>();
    cell.dialogBooster = dialogBooster;
    cell.amountText = look.amountText;
    cell.remainText = look.AddRemainText();
    cell.button = look.button.OnClick(cell, &GemShopFreeBooster::OnAdsButtonClicked);
    return cell;
}

void GemShopFreeBooster::OnStart() {
    // Must come first: it may begin a new period, and the check below would otherwise hide the
    // button because of the old period's count.
    GemShopFree::OnStart();
    CheckToHideButton();
    ServiceLocator::Resolve<FreeDataManager>().SetOnFreeGemsAdsChanged({*this, &GemShopFreeBooster::CheckToHideButton});
    // Remembered so that a cell destroyed before it started does not remove a listener it never
    // set.
    isListening_ = true;
}

void GemShopFreeBooster::OnDestroy() {
    // Find gives a pointer that is tested, since the service may already be gone when the cell is
    // destroyed.
    auto* counters = ServiceLocator::Find<FreeDataManager>();
    if (counters && isListening_) counters->RemoveFreeGemsAdsChanged();
}

// An allowance of 5 reads "+5", where the shop's own cell shows a bare 5.
void GemShopFreeBooster::UpdateAmountText() { amountText->SetText(rt::Readable("+{0}", GetAllowance().GetAmount())); }

void GemShopFreeBooster::CheckToHideButton() {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    // Either reason is enough to hide the button. This method never switches the node back on.
    if (!config.IsOn(ConfigKey::OptionConfig, "gems_ads_button_booster_dialog") || !IsAvailable()) {
        GetNode().SetActive(false);
    }
}

void GemShopFreeBooster::OnAdsButtonClicked() {
    button->interactable = false;
    freeAds_.Start(*dialogBooster->GetCanvas(), {.allowance = GetAllowance(),
                                                 .cover = FreeAdChain::Cover::kNone,
                                                 .category = Track::Category::DIALOG_BOOSTER,
                                                 .moreCategory = Track::Category::DIALOG_WATCH_MORE_GEM,
                                                 .trackReward = TrackFreeGems(Track::Category::DIALOG_BOOSTER),
                                                 .countAd = {*this, &GemShopFreeBooster::OnReceiveReward},
                                                 .celebrate = {*this, &GemShopFreeBooster::Celebrate},
                                                 .onDialogHidden = {*this, [this] { button->interactable = true; }}});
}

void GemShopFreeBooster::Celebrate(rt::Action offerMore) {
    // Also after an ad that an offer started: a tap during the flight would begin a second chain.
    button->interactable = false;
    // The offer is handed to the flight rather than run here.
    dialogBooster->GetGemBar().DoFlyObject(FlyObject::kFlyGems, GetBox(), dialogBooster->GetCanvas()->GetNode(),
                                           std::move(offerMore));
}

}  // namespace Tolvane
