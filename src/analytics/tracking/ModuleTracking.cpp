/*
 * Turns game events into conversions for the `AnalyticsManager` service, and passes screen changes
 * to the framework's manager. The two paths are separate: only the screen calls need the pointer
 * from InitializeAsync. Counted milestones read their number from `Module::User()` and are sent
 * only when it is in one of the lists below.
 */
#include "analytics/tracking/ModuleTracking.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "analytics/services/AnalyticsManager.hpp"
#include "analytics/tracking/Module.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "framework/analytics/IAnalyticsManager.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {
namespace {

constexpr std::array PurchaseBoosterByAdTrackingTimes{2, 3, 5};
constexpr std::array PurchaseBoosterByGemTrackingTimes{2, 3, 5};
constexpr std::array RetentionDays{1, 3, 5, 10};

}  // namespace

rt::Task<bool> ModuleTracking::InitializeAsync(std::shared_ptr<Kolbrin::IAnalyticsManager> analyticsManager) {
    _analyticsManager = std::move(analyticsManager);
    // Nothing is awaited, so the task is already finished when it is returned.
    return rt::CompletedTask(true);
}

void ModuleTracking::ScreenPush(std::string_view screen) {
    if (_analyticsManager) _analyticsManager->PushScreen(std::string(screen));
}

void ModuleTracking::ScreenPop() {
    if (_analyticsManager) _analyticsManager->PopScreen();
}

void ModuleTracking::TrackConversion(std::string_view action) {
    // Looked up at each call, so conversions do not depend on `_analyticsManager`.
    ServiceLocator::Resolve<AnalyticsManager>().TrackConversion(action);
}

void ModuleTracking::TrackConversionPurchaseBoosterByAdNTimes() {
    const int count = Module::User().GetPurchaseBoosterByAdsCount();
    rt::log::Info("[Booster] {}", count);
    // Must match exactly: counts 2, 3 and 5 are sent, while 4 or 6 sends nothing.
    if (std::ranges::count(PurchaseBoosterByAdTrackingTimes, count) > 0) {
        TrackFilled(Track::Conversion::PurchaseBoosterByAdNTimes, count);
    }
}

void ModuleTracking::TrackConversionPurchaseBoosterByGemsNTimes() {
    const int count = Module::User().GetPurchaseBoosterByGemCount();
    rt::log::Info("[Booster] {}", count);
    if (std::ranges::count(PurchaseBoosterByGemTrackingTimes, count) > 0) {
        TrackFilled(Track::Conversion::PurchaseBoosterByGemsNTimes, count);
    }
}

void ModuleTracking::TrackBoosterEarnedWithAd() {
    TrackConversionPurchaseBoosterByAd();
    // Raised before the next call reads it: with 1 saved, this stores 2 and the milestone for 2
    // goes out.
    Module::User().SetPurchaseBoosterByAdsCount(Module::User().GetPurchaseBoosterByAdsCount() + 1);
    TrackConversionPurchaseBoosterByAdNTimes();
}

void ModuleTracking::TrackBoosterBoughtWithGems(std::string_view booster) {
    TrackConversionBuyBooster(booster);
    TrackConversionPurchaseBoosterByGems();
    TrackConversionPurchaseFirstBooster();
    // Gems have a counter of their own, so one booster from an ad and one for gems do not add up
    // to 2.
    Module::User().SetPurchaseBoosterByGemCount(Module::User().GetPurchaseBoosterByGemCount() + 1);
    TrackConversionPurchaseBoosterByGemsNTimes();
}

void ModuleTracking::TrackConversionRetention() {
    // Rounded, since a change to or from summer time makes one of the days an hour shorter or longer.
    const long days = std::lround((rt::DateTime::Today() - Module::User().GetFirstDate().Date()).TotalDays());
    // Only a launch on the day itself counts: a player who is away on day 3 and returns on day 4
    // gets no milestone for 3.
    if (std::ranges::count(RetentionDays, days) > 0) TrackFilled(Track::Conversion::RetentionN, days);
}

}  // namespace Tolvane
