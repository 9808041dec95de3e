/*
 * Carries ad requests to the mediation framework and translates its results into AdsResult. Both
 * full-screen formats pass through ShowFrozen, which pauses the music and the clock, awaits the
 * show and then runs the callback; interstitials also get a spinner there. A counter of shows
 * under way is shared by overlapping requests and decides when the game may run again. Banners
 * take a separate path that ends in SetVisible. Initialize must come first, since it creates the
 * framework's manager that the other calls use.
 */
#include "monetisation/ads/MultiAdsManager.hpp"

#include "dialogs/SpinnerDialogs.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "framework/ads/MediationAdsManager.hpp"
#include "monetisation/ads/AdSpinner.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/os/Settings.hpp"

namespace Tolvane {
namespace {

using Kolbrin::AdFormat;
using Kolbrin::AdResult;

constexpr float kStartTimeOut = 1;

// Throws for any other value, so callers can treat false as the rectangle.
bool IsBottomBanner(AdSpaceId spaceId) {
    if (spaceId != AdSpaceId::kBottomBanner && spaceId != AdSpaceId::kRectangleBanner) {
        throw std::out_of_range("spaceId");
    }
    return spaceId == AdSpaceId::kBottomBanner;
}

AdsResult ToAdsResult(AdResult result, AdFormat format) {
    switch (result) {
        case AdResult::NotLoaded:
            return AdsResult::kNotLoaded;
        case AdResult::Canceled:
            return AdsResult::kShowCancel;
        case AdResult::Completed:
            return AdsResult::kShowSuccess;
        case AdResult::Failed:
            return AdsResult::kShowError;
        // A result outside the four above is logged and reported as not initialised, which
        // AdsContoller answers with its no-video callback.
        default:
            rt::log::Error("[MultiAd] {} {}", format == AdFormat::Rewarded ? "ShowRewardedAd" : "ShowInterstitial",
                           rt::EnumName(result));
            return AdsResult::kNotInitialized;
    }
}

}  // namespace

rt::Task<bool> MultiAdsManager::Initialize() {
    const rt::Settings& settings = rt::Settings::Current();
    Kolbrin::MediationAdsManager::Builder builder;
    builder.SdkKey = settings.GetString("ads.sdk_key");
    builder.BannerAdId = settings.GetString("ads.banner_id");
    builder.InterstitialAdId = settings.GetString("ads.interstitial_id");
    builder.RewardedAdId = settings.GetString("ads.rewarded_id");
    builder.AnalyticsManager = _analytics;
    builder.UseAdaptiveBannerAd = true;

    _adsManager = builder.Build();
    _adsManager->Initialize(kStartTimeOut, {});
    return rt::CompletedTask(true);
}

void MultiAdsManager::ShowInterstitial(ResultCallback showInterstitialCallback) {
    Forget(ShowFrozen(AdFormat::Interstitial, std::move(showInterstitialCallback)));
}

void MultiAdsManager::ShowRewardedAd(ResultCallback showRewardedCallback) {
    Forget(ShowFrozen(AdFormat::Rewarded, std::move(showRewardedCallback)));
}

rt::Task<> MultiAdsManager::ShowFrozen(AdFormat format, ResultCallback callback) {
    auto& audio = ServiceLocator::Resolve<AudioManager>();
    audio.PauseMusic();
    rt::GetClock().timeScale = 0;
    // Counts this request before the first wait, so that one arriving meanwhile sees that a show
    // is under way.
    ++showsUnderWay_;

    // Only interstitials get their spinner here; AdsContoller has already shown and hidden one for
    // a rewarded ad.
    const AdsResult result = co_await (format == AdFormat::Interstitial ? ShowBehindSpinner() : Show(format));

    // A request that was turned away must not wake the game behind the ad that is still on screen. The music comes
    // back ahead of the callback, because no sound starts while it is paused and a reward has one.
    const bool isLast = --showsUnderWay_ == 0;
    // Say ad A is on screen and request B is turned away: B lowers the count from 2 to 1, so the
    // music stays paused until A ends and brings it to 0.
    if (isLast) audio.ResumeMusic();
    rt::Contain(*this, [&] { callback(result); });
    // Reads the count again instead of using isLast, because the callback may have started another
    // show. Writing 0 matters too: hiding an interstitial's spinner may have resumed the clock
    // while another ad is still up.
    rt::GetClock().timeScale = showsUnderWay_ == 0 ? 1 : 0;
}

// Turns a std::exception from the framework into an ordinary result. If it escaped, ShowFrozen
// would never lower its count or run the callback, and the game would stay frozen.
rt::Task<AdsResult> MultiAdsManager::Show(AdFormat format) {
    try {
        const Kolbrin::ShowResult shown = co_await _adsManager->ShowFullScreenAd(format);
        co_return ToAdsResult(shown.result, format);
    } catch (const std::exception& error) {
        rt::log::Error("[MultiAd] The show failed: {}", error.what());
        co_return AdsResult::kShowError;
    }
}

rt::Task<AdsResult> MultiAdsManager::ShowBehindSpinner() {
    const rt::Ref<DialogWaiting> spinner = DialogWaiting::Create();
    co_await ShowAdSpinner(spinner, TolvaneUI::GetCanvas());
    const AdsResult result = co_await Show(AdFormat::Interstitial);
    co_await HideAdSpinner(spinner, true);
    co_return result;
}

// Unlike IsBottomBanner, this answers false for an unknown space instead of throwing.
bool MultiAdsManager::HasBannerAd(AdSpaceId spaceId) const {
    return (spaceId == AdSpaceId::kBottomBanner && _adsManager->IsBannerAdLoaded()) ||
           (spaceId == AdSpaceId::kRectangleBanner && _adsManager->IsRectAdLoaded());
}

// The framework counts shows and hides, so it may take several to turn the balance.
void MultiAdsManager::SetVisible(AdSpaceId spaceId, bool visible) {
    const bool isBanner = IsBottomBanner(spaceId);
    // The state is tested after the call, so even a space that already is as wanted gets one more
    // show or hide.
    do {
        isBanner ? _adsManager->SetBannerAdVisible(visible) : _adsManager->SetRectAdVisible(visible);
    } while ((isBanner ? _adsManager->IsBannerAdVisible() : _adsManager->IsRectAdVisible()) != visible);
}

void MultiAdsManager::ShowBannerAd(AdSpaceId spaceId, float anchorX, float anchorY) {
    const rt::Vec2 anchor{anchorX, anchorY};
    // The anchor is set before the banner is made visible, so it does not first appear in its old
    // place.
    IsBottomBanner(spaceId) ? _adsManager->SetBannerAdAnchor(anchor) : _adsManager->SetRectAdAnchor(anchor);
    ShowBannerAd(spaceId);
}

void MultiAdsManager::ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY) {
    if (spaceId == AdSpaceId::kRectangleBanner) _adsManager->SetRectAdPosition({x, y});
    ShowBannerAd(spaceId, anchorX, anchorY);
}

void MultiAdsManager::HideBannerAd(AdSpaceId spaceId) {
    rt::log::Info("[AdManager] HideBannerAd");
    SetVisible(spaceId, false);
}

}  // namespace Tolvane
