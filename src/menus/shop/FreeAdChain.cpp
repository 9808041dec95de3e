/*
 * Runs the round of ad, reward and offer. ShowRewarded covers the screen and requests an ad,
 * GetReward pays and counts it, and Celebrate lets the cell show the reward with ShowWatchMore as
 * the step to run next. Accepting the offer leads back to ShowRewarded under the second category.
 * A missing or cancelled video ends the round with a notice.
 */
#include "menus/shop/FreeAdChain.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "menus/shop/Catalogue.hpp"
#include "menus/shop/DialogWatchMore.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {

void FreeAdChain::Start(rt::ui::Canvas& canvas, Terms terms) {
    // A lock screen still up means that a round is under way, and its terms must not be replaced.
    if (lockScreen) return;
    canvas_ = canvas;
    terms_ = std::move(terms);
    ShowRewarded(terms_->category);
}

void FreeAdChain::ShowRewarded(const std::string& category) {
    if (!terms_->allowance.IsAvailable()) return;
    if (terms_->cover != Cover::kNone) {
        lockScreen = DialogLockScreen::Create();
        lockScreen->Show(*canvas_, true);
    }
    // The reward callback captures a copy of the terms and a Ref instead of this, because it has
    // to work after the chain has gone. The other two only show notices, so they are bound to the
    // chain.
    AdsContoller::GetInstance().ShowRewardedAd(
        *canvas_, category, {*this, [this] { ShowNoVideoDialog("no_video"); }},
        [terms = *terms_, chain = rt::Ref<FreeAdChain>(*this)] { GetReward(terms, chain); },
        {*this, [this] { ShowNoVideoDialog("cancel_video"); }});
}

void FreeAdChain::GetReward(const Terms& terms, const rt::Ref<FreeAdChain>& chain) {
    // Pay must come before the count, since the coin amount depends on the ads watched so far.
    // With amounts 10 and 20 and none watched, this pays 10; counting first would pay 20.
    terms.trackReward(terms.allowance.Pay());
    if (terms.countAd) {
        terms.countAd();
    } else {
        terms.allowance.CountAd(terms.cover == Cover::kShopLockScreen);
    }
    if (chain) chain->Celebrate();
}

void FreeAdChain::Celebrate() {
    // The ad is already counted here. With a total of 3, the second ad leaves 2 < 3 and an offer
    // follows; after the third the action is empty.
    const bool hasMore = terms_->allowance.IsAvailable();
    terms_->celebrate(hasMore ? rt::Action(*this, &FreeAdChain::ShowWatchMore) : rt::Action());
}

void FreeAdChain::ShowWatchMore() {
    if (!terms_->offerLog.empty()) rt::log::Info("{}", terms_->offerLog);
    RemoveLockScreen();

    const auto show = [this](auto& offer) {
        offer.OnMoreWatchOK.Add(*this, [this] { ShowRewarded(terms_->moreCategory); });
        offer.OnDidHide(terms_->onDialogHidden).Show(*canvas_, true);
    };
    if (terms_->allowance.IsCoins()) {
        DialogWatchMoreCoins& offer = DialogWatchMoreCoins::Create();
        offer.Initialize(terms_->allowance.GetAmount());
        show(offer);
    } else {
        show(DialogWatchMore::Create());
    }
}

void FreeAdChain::ShowNoVideoDialog(const char* key) {
    RemoveLockScreen();
    const bool canResumeGame = terms_->cover != Cover::kShopLockScreen;
    DialogNotEnough::CreateFor(key, canResumeGame).OnDidHide(terms_->onDialogHidden).Show(*canvas_, true);
}

void FreeAdChain::RemoveLockScreen() {
    // Emptied before hiding, so a repeated call finds nothing to hide and Start accepts a new
    // round.
    const rt::Ref<DialogLockScreen> shown = std::exchange(lockScreen, {});
    if (!shown) return;
    if (terms_->cover == Cover::kShopLockScreen) {
        shown->Hide(true);
    } else {
        shown->HideImmediately();
    }
}

rt::Callback<void(int)> TrackFreeGems(std::string category) {
    return [category = std::move(category)](int amount) {
        const std::string& package = PackageOf(IapItem::kFreeGemAds).Package;
        AnalyticsController::GetInstance().TrackEventGemsRewarded(category, package, amount);
    };
}

}  // namespace Tolvane
