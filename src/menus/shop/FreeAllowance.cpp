/*
 * Works out whether a currency has rewarded ads left, what the next one pays and whether its
 * period has run out. The object holds only the limits from the configuration; the count and the
 * period's start are read from FreeDataManager at each call, so copies agree. Nothing here starts
 * a period by itself: callers check IsPeriodOver and call StartPeriod.
 */
#include "menus/shop/FreeAllowance.hpp"

#include <algorithm>
#include <cmath>

#include "analytics/tracking/Module.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/rewards/FreeDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/shop/Catalogue.hpp"

namespace Tolvane {
namespace {

constexpr int kMilestoneAds = 5;

FreeDataManager& Counters() { return ServiceLocator::Resolve<FreeDataManager>(); }

}  // namespace

FreeAllowance::FreeAllowance(Currency currency) : currency_(currency) {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    const auto option = [&config](const char* key) { return config.GetIntFromKeyConfig(ConfigKey::OptionConfig, key); };
    totalFreeAds = option(IsCoins() ? "total_free_coins" : "total_free_gems");
    resetHours = option(IsCoins() ? "reset_free_coins_hour" : "reset_free_gems_hour");
    // The list is optional. Without it m_Amounts stays empty and a coin ad pays 0.
    if (IsCoins() && config.GetDocument(ConfigKey::OptionConfig).Has("free_coins_amounts")) {
        m_Amounts = config.GetIntArrayFromKeyConfig(ConfigKey::OptionConfig, "free_coins_amounts");
    }
}

int FreeAllowance::GetWatched() const { return IsCoins() ? Counters().GetFreeCoinsAds() : Counters().GetFreeGemsAds(); }

int FreeAllowance::GetAmount() const {
    if (!IsCoins()) return PackageOf(IapItem::kFreeGemAds).Amount;
    // Must precede the clamp: an empty list would make last -1, and std::clamp is undefined when
    // the upper bound lies below the lower.
    if (m_Amounts.empty()) return 0;
    const int last = static_cast<int>(m_Amounts.size()) - 1;
    // The count of watched ads is the index, held at the last entry. With amounts 10, 20 and 30,
    // the first ad pays 10, and the third and later ones pay 30.
    return m_Amounts[static_cast<std::size_t>(std::clamp(GetWatched(), 0, last))];
}

bool FreeAllowance::IsPeriodOver() const {
    const std::string& start = IsCoins() ? Counters().GetLastCoinsAdsResetTime() : Counters().GetLastGemsAdsResetTime();
    // Either way: a period started while the clock ran far ahead would otherwise hold the counter at its limit until
    // the clock came round to it again, which after a clock put right can be years.
    return std::abs((rt::DateTime::Now() - rt::DateTime::FromPackedText(start)).TotalHours()) > resetHours;
}

// Resets the count and the start time together. A new time alone would keep a used-up count for
// another whole period, and a new count alone would leave the period over.
void FreeAllowance::StartPeriod() const {
    const std::string now = rt::DateTime::Now().ToPackedText();
    if (IsCoins()) {
        Counters().SetFreeCoinsAds(0);
        Counters().SetLastCoinsAdsResetTime(now);
    } else {
        Counters().SetFreeGemsAds(0);
        Counters().SetLastGemsAdsResetTime(now);
    }
}

int FreeAllowance::Pay() const {
    const int amount = GetAmount();
    auto& wallet = ServiceLocator::Resolve<StoreManager>();
    if (IsCoins()) {
        wallet.AddCoins(amount);
    } else {
        wallet.AddGems(amount);
    }
    return amount;
}

// Stores the new count and reports the ad. At the shop a second event goes out on top of the
// general one, not in place of it.
void FreeAllowance::CountAd(bool atShop) const {
    const int watched = GetWatched() + 1;
    ModuleTracking& tracking = Module::Tracking();
    if (IsCoins()) {
        Counters().SetFreeCoinsAds(watched);
        tracking.TrackConversionWatchAdSoftCurrency();
        if (atShop) tracking.TrackConversionWatchAdSoftCurrencyAtShop();
        // Tests for equality so that the event goes out on the step from 4 to 5 and not for the
        // sixth ad. After StartPeriod sets the count to 0, it can go out again.
        if (watched == kMilestoneAds) tracking.TrackConversionCoinsRewardAd5Times();
    } else {
        Counters().SetFreeGemsAds(watched);
        tracking.TrackConversionWatchAdHardCurrency();
        if (atShop) tracking.TrackConversionWatchAdHardCurrencyAtShop();
        if (watched == kMilestoneAds) tracking.TrackConversionGemsRewardAd5Times();
    }
}

}  // namespace Tolvane
