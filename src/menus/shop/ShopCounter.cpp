/*
 * Carries out the deals of a shop dialog: coins for gems, gems for money, rewarded ads and
 * restored purchases. Open has to run first, as it sets the canvas and gem bar the handlers use
 * and connects them to the cells. Sales and restores share the IsClicked latch, so one must end
 * before the next begins, while ads go through freeAds_. The store calls are static coroutines
 * that can outlive the shop and still credit the wallet.
 */
#include "menus/shop/ShopCounter.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "menus/currency/GemBar.hpp"
#include "menus/shop/FreeCells.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "monetisation/purchases/DefaultIapManager.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {
namespace {

namespace Category = Track::Category;

StoreManager& Wallet() { return ServiceLocator::Resolve<StoreManager>(); }
IapManager& Store() { return ServiceLocator::Resolve<IapManager>(); }
const AnalyticsController& Analytics() { return AnalyticsController::GetInstance(); }

const char* Word(bool value) { return value ? "True" : "False"; }

bool HasNoAdsReceipt() {
    // The cast gives null for any other kind of store, and the answer is then false.
    const auto* store = dynamic_cast<const DefaultIapManager*>(&Store());
    return store && store->HasReceipt(IapItem::kNoAds);
}

// Touches only the wallet and the reports, never the shop, because DoPurchase calls it before
// checking that the shop still exists.
void GrantPurchase(IapItem item) {
    if (item == IapItem::kNoAds) {
        Wallet().SetNoAds(true);
    } else {
        const ElementShop& pack = PackageOf(item);
        Wallet().AddGems(pack.Amount);
        Analytics().TrackEventMoneyBuyGems(Category::DIALOG_IAP_GEMS, pack.Package, pack.Amount);
    }
    Module::Tracking().TrackInAppPurchase();
}

void TrackFailedPurchase(IapItem item, PurchasingError error) {
    const std::string& product = PackageOf(item).Package;
    // Whatever is not a cancel counts as an error, including the kUnknown that remains after an
    // exception in DoPurchase.
    const char* result = error == PurchasingError::kCancelled ? Track::Result::iap::CANCEL : Track::Result::iap::ERROR;
    Analytics().TrackEventIAP(Category::DIALOG_IAP_GEMS, AnalyticsController::NewId(), result, Track::sinktype::MONEY,
                              "", product, 0, AnalyticsController::GetReason(product));
    Module::Tracking().TrackInAppPurchaseFail();
}

}  // namespace

void ShopCounter::Open(rt::ui::Canvas& canvas, GemBar& gemBar) {
    canvas_ = canvas;
    gemBar_ = gemBar;

    // The free cells write their own amounts.
    for (const rt::Ref<CoinShop>& cell : coins) {
        const ElementShop& pack = PackageOf(cell->storeItem);
        if (cell->storeItem != StoreItem::kFreeCoinsAds) cell->UpdateAmount(pack.Amount);
        cell->UpdatePrice(pack.Price);
        cell->SetOnBuyClicked({*this, &ShopCounter::OnBuyCoinClicked});
        cell->SetOnAdsClicked({*this, &ShopCounter::OnAdsCoinClicked});
    }
    for (const rt::Ref<GemShop>& cell : gems) {
        const IapItem item = cell->iapItem;
        // The no-ads card has words for a heading, which a number would overwrite.
        if (item != IapItem::kNoAds) cell->UpdateAmount(PackageOf(item).Amount);
        // The free card has no price label, and GemShop::UpdatePrice does not test for one.
        if (item != IapItem::kFreeGemAds) cell->UpdatePrice(Store().GetItemPrice(item));
        cell->SetOnBuyClicked({*this, &ShopCounter::OnBuyGemClicked});
        cell->SetOnAdsClicked({*this, &ShopCounter::OnAdsGemClicked});
    }
    UpdateNoAdsCell();
}

// The enum value is the index, so cells must be added in enum order. `at` throws if the list is
// too short.
CoinShop& ShopCounter::CellOf(StoreItem item) const { return *coins.at(static_cast<std::size_t>(item)); }

GemShop& ShopCounter::CellOf(IapItem item) const { return *gems.at(static_cast<std::size_t>(item)); }

void ShopCounter::UpdateNoAdsCell() {
    // In a shop without gems the list is empty and CellOf would throw.
    if (!gems.empty() && Wallet().GetNoAds()) CellOf(IapItem::kNoAds).GetNode().SetActive(false);
}

void ShopCounter::OnBuyCoinClicked(StoreItem item) {
    // Sets the latch and reads its old value in one step, so a second tap stops here while the
    // first is being handled.
    if (std::exchange(IsClicked, true)) return;
    const ElementShop& pack = PackageOf(item);

    // An equal balance is enough: a pack at 50 sells to a player with exactly 50 gems and leaves
    // 0.
    if (pack.Price > static_cast<float>(Wallet().GetGems())) {
        Analytics().TrackEventNotEnoughGems(Category::DIALOG_COINS, pack.Package);
        // The latch stays set while the notice is up and is released when it hides, so no other
        // sale starts behind it.
        DialogNotEnough::CreateFor("not_enough_gems")
            .OnDidHide({*this, [this] { IsClicked = false; }})
            .OnDidHide(onShortOfGems)
            .Show(*canvas_, true);
        return;
    }

    const int price = static_cast<int>(pack.Price);
    Analytics().TrackEventGemsBuyCoins(Category::DIALOG_COINS, pack.Package, price, pack.Amount);
    Wallet().AddGems(-price);
    Wallet().AddCoins(pack.Amount);
    gemBar_->DoFlyObject(FlyObject::kFlyCoins, CellOf(item).GetBox(), canvas_->GetNode());
    IsClicked = false;
}

void ShopCounter::OnAdsCoinClicked(StoreItem /*item*/) {
    // Fetched by its full type, since CoinShop itself has no allowance. The countAd callback below
    // leads back to this cell, which counts the ad and redraws itself.
    auto& cell = CellOf(StoreItem::kFreeCoinsAds).GetNode().Get<CoinShopFree>();
    // The shop's reports have always carried the catalogue's amount, whatever was paid.
    const auto trackReward = [](int /*amount*/) {
        Analytics().TrackEventCointRewarded(Category::DIALOG_COINS, PackageOf(StoreItem::kFreeCoinsAds).Amount);
    };
    freeAds_.Start(*canvas_, {.allowance = cell.GetAllowance(),
                              .cover = FreeAdChain::Cover::kShopLockScreen,
                              .category = Category::DIALOG_COINS,
                              .moreCategory = Category::DIALOG_WATCH_MORE_COIN,
                              .trackReward = trackReward,
                              .countAd = {cell, &CoinShopFree::OnReceiveReward},
                              .celebrate = {*this, &ShopCounter::CelebrateFreeCoins},
                              .offerLog = coinOfferLog});
}

void ShopCounter::OnAdsGemClicked(IapItem /*item*/) {
    auto& cell = CellOf(IapItem::kFreeGemAds).GetNode().Get<GemShopFree>();
    freeAds_.Start(*canvas_, {.allowance = cell.GetAllowance(),
                              .cover = FreeAdChain::Cover::kShopLockScreen,
                              .category = Category::DIALOG_IAP_GEMS,
                              .moreCategory = Category::DIALOG_WATCH_MORE_GEM,
                              .trackReward = TrackFreeGems(Category::DIALOG_IAP_GEMS),
                              .countAd = {cell, &GemShopFree::OnReceiveReward},
                              .celebrate = {*this, &ShopCounter::CelebrateFreeGems}});
}

void ShopCounter::CelebrateFreeCoins(rt::Action offerMore) {
    rt::log::Info("FailCallback True {} {}", Word(static_cast<bool>(offerMore)),
                  Word(AdsContoller::GetInstance().IsRewardedVideoAvailableForShowWatchMore()));
    // Has to look at offerMore before the move below. A moved-from action could seem empty, and
    // the lock screen would go too early.
    AwaitOffer(offerMore);
    gemBar_->DoFlyObject(FlyObject::kFlyCoins, CellOf(StoreItem::kFreeCoinsAds).GetBox(), canvas_->GetNode(),
                         std::move(offerMore));
}

void ShopCounter::CelebrateFreeGems(rt::Action offerMore) {
    AwaitOffer(offerMore);
    gemBar_->DoFlyObject(FlyObject::kFlyGems, CellOf(IapItem::kFreeGemAds).GetBox(), canvas_->GetNode(),
                         std::move(offerMore));
}

void ShopCounter::AwaitOffer(const rt::Action& offerMore) {
    // No offer means that the chain ends here, so the shop is unlocked at once. Otherwise the lock
    // screen stays up during the flight.
    if (!offerMore) freeAds_.RemoveLockScreen();
    // The end of an ad resumes the game, but a battle must not run on behind the shop.
    if (canvas_->GetNode().tag == kLevelSceneTag) {
        // Deferred rather than set on the spot, where the resume could still follow and undo it.
        // Unscaled time lets the call come through even if the clock is stopped.
        rt::CallAfter(0, {*this, [] { rt::GetClock().timeScale = 0; }}, rt::TimeBase::Unscaled);
    }
}

void ShopCounter::OnBuyGemClicked(IapItem item) {
    // The free item is tested first, so it leaves the latch alone. In the other order it would set
    // IsClicked with nothing to clear it.
    if (item == IapItem::kFreeGemAds || std::exchange(IsClicked, true)) return;
    DialogWaiting& waiting = DialogWaiting::Create();
    // The purchase starts only when the dialog is up, because DoPurchase may hide it straight
    // away. The callback is attached before Show for the same reason.
    waiting.OnDidShow({*this, [this, item, &waiting] { Forget(DoPurchase(item, *this, waiting)); }});
    waiting.Show(*canvas_, true);
}

// Static, with references held by value: the shop and the dialog may both be destroyed during the
// wait, so each is tested after it.
rt::Task<> ShopCounter::DoPurchase(IapItem item, rt::Ref<ShopCounter> shop, rt::Ref<DialogWaiting> waiting) {
    // An owner gets the flag back without buying again. Nothing has been awaited yet, so neither
    // reference needs a test here.
    if (item == IapItem::kNoAds && HasNoAdsReceipt()) {
        waiting->Hide(false);
        Wallet().SetNoAds(true);
        shop->Conclude();
        co_return;
    }

    // Stays kUnknown if the store throws, which sends the exception down the same path as a
    // refused purchase.
    PurchasingError result = PurchasingError::kUnknown;
    try {
        result = co_await Store().Purchase(item);
    } catch (const std::exception& error) {
        rt::log::Error("The purchase failed: {}", error.what());
    }

    if (waiting) waiting->Hide(false);
    if (result != PurchasingError::kSuccess) {
        TrackFailedPurchase(item, result);
        if (shop) shop->Conclude("purchase_fail");
        co_return;
    }

    // Comes before the test of the shop: the player has paid, so the grant is due even if the
    // dialog has closed.
    GrantPurchase(item);
    if (!shop) co_return;
    // No ads has nothing to fly to the bar; Conclude hides its card instead.
    if (item != IapItem::kNoAds) {
        shop->gemBar_->DoFlyObject(FlyObject::kFlyGems, shop->CellOf(item).GetBox(), shop->canvas_->GetNode());
    }
    shop->Conclude();
}

void ShopCounter::OnRestoreClicked() {
    if (std::exchange(IsClicked, true)) return;
    Analytics().TrackEventClick(Category::DIALOG_IAP_GEMS, "Restore Purchase Button");
    DialogWaiting& waiting = DialogWaiting::Create();
    waiting.OnDidShow({*this, [this, &waiting] { Forget(DoRestore(*this, waiting)); }});
    waiting.Show(*canvas_, true);
}

rt::Task<> ShopCounter::DoRestore(rt::Ref<ShopCounter> shop, rt::Ref<DialogWaiting> waiting) {
    bool restored = false;
    try {
        restored = co_await Store().RestoreTransactions();
    } catch (const std::exception& error) {
        rt::log::Error("The restore failed: {}", error.what());
    }

    if (waiting) waiting->Hide(false);
    // The store also reports success when there was nothing to restore.
    if (restored && HasNoAdsReceipt()) Wallet().SetNoAds(true);
    // A restore that succeeds without finding a receipt ends quietly, with neither the flag nor a
    // notice. A false result or an exception brings up the notice.
    if (shop) shop->Conclude(restored ? nullptr : "restore_purchase_fail");
}

void ShopCounter::Conclude(const char* noticeKey) {
    // Reads the flag from the wallet, so callers must set it before they conclude. Unlike the
    // notice about too few gems, the one below does not hold the latch.
    UpdateNoAdsCell();
    if (noticeKey) DialogNotEnough::CreateFor(noticeKey).Show(*canvas_, true);
    IsClicked = false;
}

}  // namespace Tolvane
