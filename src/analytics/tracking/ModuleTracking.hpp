/*
 * Offers one method for each milestone, so that callers need not know the names in
 * `Track::Conversion`. Methods with a fixed name call TrackConversion directly; those with a
 * number or a word go through TrackFilled, which builds the name first. Both end in the same
 * service call, which filters out names already sent. Apart from the few methods that read or
 * raise the user's counters, nothing here remembers what was reported.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/events/Track.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/text/Format.hpp"

namespace Kolbrin {
// A declaration is enough, as this header only holds shared pointers to it.
class IAnalyticsManager;
}

namespace Tolvane {

/// Tells analytics which screen is open and which milestones the player has reached. The analytics service sends
/// each milestone once per installation, so callers report theirs every time.
class ModuleTracking {
public:
    // Supplies the manager for the screen calls below. Conversions do not use it, and a null
    // pointer leaves the screen calls without effect.
    rt::Task<bool> InitializeAsync(std::shared_ptr<Kolbrin::IAnalyticsManager> analyticsManager);

    // Until `InitializeAsync` these do nothing.
    void ScreenPush(std::string_view screen);
    void ScreenPop();
    /// Pops one name, like `ScreenPop`.
    void ScreenPopAll() { ScreenPop(); }

    // Every milestone in this class ends here. `action` is the complete name, with its values
    // already filled in, and it is by this name that repeats are recognised.
    void TrackConversion(std::string_view action);

    // From here on the names are fixed, so each of these can reach the analytics at most once per
    // installation, however often the game calls it.
    void TrackConversionHourlyGiftWithAd() { TrackConversion(Track::Conversion::HourlyGiftWithAd); }
    void TrackConversionHourlyGiftWithAdLv5() { TrackConversion(Track::Conversion::HourlyGiftWithAdLv5); }
    void TrackConversionClaimGiftFromSubscriptionGuest() {
        TrackConversion(Track::Conversion::ClaimGiftFromSubscriptionGuest);
    }
    void TrackConversionClaimGiftFromSubscriptionVip() {
        TrackConversion(Track::Conversion::ClaimGiftFromSubscriptionVip);
    }
    // The number belongs to the name: nothing here counts to five, so the caller must call this
    // only when the fifth ad is reached.
    void TrackConversionGemsRewardAd5Times() { TrackConversion(Track::Conversion::GemsRewardAd5Times); }
    void TrackConversionCoinsRewardAd5Times() { TrackConversion(Track::Conversion::CoinsRewardAd5Times); }
    void TrackConversionBuySubscription() { TrackConversion(Track::Conversion::BuySubscription); }
    void TrackConversionRewardAdPlayAgainWithSupport() {
        TrackConversion(Track::Conversion::RewardAdPlayAgainWithSupport);
    }
    void TrackConversionRewardAdReinforcement() { TrackConversion(Track::Conversion::RewardAdReinforcement); }
    void TrackConversionRewardAdHireTroop() { TrackConversion(Track::Conversion::RewardAdHireTroop); }
    void TrackConversionWatchAdHardCurrency() { TrackConversion(Track::Conversion::WatchAdHardCurrency); }
    void TrackConversionWatchAdSoftCurrency() { TrackConversion(Track::Conversion::WatchAdSoftCurrency); }
    void TrackConversionWatchAdHardCurrencyAtShop() { TrackConversion(Track::Conversion::WatchAdHardCurrencyAtShop); }
    void TrackConversionWatchAdSoftCurrencyAtShop() { TrackConversion(Track::Conversion::WatchAdSoftCurrencyAtShop); }
    void TrackConversionWatchAd() { TrackConversion(Track::Conversion::WatchAd); }
    void TrackConversionClickedAd() { TrackConversion(Track::Conversion::ClickedAd); }
    void TrackConversionClickedAdBanner() { TrackConversion(Track::Conversion::ClickedAdBanner); }
    void TrackConversionClickedAdInterstital() { TrackConversion(Track::Conversion::ClickedAdInterstital); }
    void TrackConversionClickedAdReward() { TrackConversion(Track::Conversion::ClickedAdReward); }
    // The milestone alone, without raising the user's count. When a booster is really earned,
    // `TrackBoosterEarnedWithAd` sends this and keeps the count as well.
    void TrackConversionPurchaseBoosterByAd() { TrackConversion(Track::Conversion::PurchaseBoosterByAd); }
    void TrackConversionPurchaseBoosterByGems() { TrackConversion(Track::Conversion::PurchaseBoosterByGems); }
    void TrackConversionPurchaseFirstBooster() { TrackConversion(Track::Conversion::PurchaseFirstBooster); }
    void TrackConversionTutorialCompleted() { TrackConversion(Track::Conversion::TutorialCompleted); }
    // Sent each time `ConversionApplicationOpen::Initialize` runs; the service's filter is what
    // makes it a first open.
    void TrackConversionFirstOpen() { TrackConversion(Track::Conversion::FirstOpen); }
    void TrackInAppPurchase() { TrackConversion(Track::Conversion::InAppPurchase); }
    void TrackInAppPurchaseFail() { TrackConversion(Track::Conversion::IapFail); }
    void TrackReceiveHourlyGift() { TrackConversion(Track::Conversion::ReceiveHourlyGift); }
    void TrackUsedBooster() { TrackConversion(Track::Conversion::UsedBoosters); }
    void TrackUseMatchSupport() { TrackConversion(Track::Conversion::UseSupportMatch); }
    void TrackBuyBoosterFail() { TrackConversion(Track::Conversion::BuyBoosterFail); }
    void TrackUpgradeCharacter() { TrackConversion(Track::Conversion::UpgradeCharacter); }
    void TrackSubscriptionFail() { TrackConversion(Track::Conversion::SubscriptionFail); }
    void TrackSubscriptionCancel() { TrackConversion(Track::Conversion::SubscriptionCancel); }

    // From here on the value becomes part of the name, so two different boosters give two names
    // and each is sent once.
    void TrackConversionBuyBooster(std::string_view booster) { TrackFilled(Track::Conversion::BuyBooster, booster); }
    void TrackConversionTapUpgrade(int times) { TrackFilled(Track::Conversion::TapUpgradeNTimes, times); }
    void TrackConversionBuyBoosterPack(std::string_view pack) { TrackFilled(Track::Conversion::BuyBoosterPack, pack); }
    // Sends whatever number it is given. Which counts are milestones is for the caller to decide,
    // unlike the booster counts further down, which are checked against a list.
    void TrackConversionWatchAdNTimes(int times) { TrackFilled(Track::Conversion::WatchAdNTimes, times); }
    void TrackConversionClickedAdNTimes(int times) { TrackFilled(Track::Conversion::ClickedAdNTimes, times); }
    // In minutes, not seconds: `ConversionTimeSpend` passes 10 once 600 seconds have gone by.
    void TrackConversionNMinTimeSpend(int min) { TrackFilled(Track::Conversion::NMinTimeSpend, min); }
    void TrackConversionPvPNTimes(int times) { TrackFilled(Track::Conversion::PvPNTimes, times); }
    void TrackConversionCompleteLvN(int level) { TrackFilled(Track::Conversion::CompleteLvN, level); }
    void TrackConversionCompleteLevelN(int level) { TrackFilled(Track::Conversion::CompleteLevelN, level); }
    // The number of launches comes first, then the day counted from 1: a second launch on the
    // first day is (2, 1). Both are plain integers, so the compiler will not notice a swap.
    void TrackConversionAppOpenXTimesInDY(int times, int day) {
        TrackFilled(Track::Conversion::AppOpenXTimesInDY, times, day);
    }
    // Here `day` is the length of the period, not the current day: (5, 3) means five launches
    // within the first three days.
    void TrackConversionAppOpenXTimesInFirstDY(int times, int day) {
        TrackFilled(Track::Conversion::AppOpenXTimesInFirstDY, times, day);
    }

    // These read their counter from `Module::User()`, so raise it first. Only some counts are milestones.
    void TrackConversionPurchaseBoosterByAdNTimes();
    // Reads the gem counter, which is separate from the one for ads.
    void TrackConversionPurchaseBoosterByGemsNTimes();

    // A booster that a rewarded ad or gems paid for: the milestones, with the user's count of such boosters raised.
    void TrackBoosterEarnedWithAd();
    // `booster` goes only into the name of the purchase milestone; the count covers boosters of
    // every kind.
    void TrackBoosterBoughtWithGems(std::string_view booster);

    /// A milestone 1, 3, 5 and 10 calendar days after the first launch.
    void TrackConversionRetention();

private:
    // Fills the values into the pattern in the order given, so callers must keep to the order of
    // its placeholders.
    template <class... Values>
    void TrackFilled(std::string_view pattern, const Values&... values) {
        // The text is a temporary that lives until this call returns, so whatever keeps the name
        // for longer has to copy it.
        TrackConversion(rt::Format(pattern, values...));
    }

    // Null until InitializeAsync, which is why the screen calls test it. Shared with whoever
    // passed it in, so it stays alive as long as this module does.
    std::shared_ptr<Kolbrin::IAnalyticsManager> _analyticsManager;
};

}  // namespace Tolvane
