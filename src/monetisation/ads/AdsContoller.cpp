/*
 * Decides whether an ad may be shown, passes the request to the AdsManager, and turns its answer
 * into an analytics event and one of the caller's callbacks. A rewarded request runs as a
 * coroutine: the spinner goes up, WaitForVideo polls, the spinner comes down, and
 * OnShowRewardedAds settles the result. An interstitial does not wait for a load; if it is
 * switched off, ruled out by the purchase or not ready, its callback runs at once. The count of
 * watched ads lives in the tracking record, not in this component.
 */
#include "monetisation/ads/AdsContoller.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/events/Track.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/screen/ScreenUtils.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/Saturating.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "monetisation/ads/AdSpinner.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {
namespace {

namespace Watch = Track::Result::Watch;

constexpr rt::Vec2 kRectangleSize{300, 250};
constexpr float kRectangleGap = 20;
// Added once a frame, so the wait counts frames and not seconds: with _maxWaitingTime at 3 it
// gives up after about 3 / 0.02 = 150 frames, which is 2.5 seconds at 60 frames a second. The time
// scale has no part in it.
constexpr float kWaitingPerFrame = 0.02f;
constexpr int kLastCountedWatch = 10;

struct Controller {
    rt::Ref<AdsContoller> _mInstance;
};

AdsManager& Ads() { return ServiceLocator::Resolve<AdsManager>(); }

bool IsSwitchedOn(std::string_view member) {
    return ServiceLocator::Resolve<ConfigManager>().IsOn(ConfigKey::AdsConfig, member);
}

bool OwnsNoAds() { return ServiceLocator::Resolve<StoreManager>().GetNoAds(); }

// The configuration's banner switch is not part of this test; HasBannerAds adds it.
bool MayShowBanner(AdSpaceId spaceId) { return !OwnsNoAds() && Ads().HasBannerAd(spaceId); }

void TrackAd(std::string_view category, std::string_view format, std::string_view result) {
    AnalyticsController::GetInstance().TrackAd(category, format, result);
}

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

AdsContoller& AdsContoller::GetInstance() {
    rt::Ref<AdsContoller>& instance = rt::Global<Controller>()._mInstance;
    if (!instance) instance = rt::PersistentRoot().AddChild("AdsContoller").Add<AdsContoller>();
    return *instance;
}

void AdsContoller::ShowRewardedAd(rt::ui::Canvas& canvas, std::string category, rt::Action noVideoCallback,
                                  rt::Action showRewardCallback, rt::Action closeRewardCallback) {
    // Must come before the next statement, which moves the category away.
    TrackAd(category, Track::AdFormat::Rewarded, Watch::START);
    Forget(RunRewarded(canvas, {std::move(category), std::move(noVideoCallback), std::move(showRewardCallback),
                                std::move(closeRewardCallback)}));
}

// The request is taken by value so that it lives in the coroutine's frame across the waits. The
// canvas is only a reference and must still exist when the spinner is shown on it.
rt::Task<> AdsContoller::RunRewarded(rt::ui::Canvas& canvas, RewardedRequest request) {
    const rt::Ref<DialogWaiting> spinner = DialogWaiting::Create();
    co_await ShowAdSpinner(spinner, canvas);
    const bool loaded = co_await WaitForVideo();
    rt::log::Debug("StopWaitingForVideoLoaded");
    co_await HideAdSpinner(spinner, false);
    rt::log::Debug("OnAfterStopWaiting:{}", Word(loaded));

    if (loaded) {
        // The lambda holds its own copy of the request, because this coroutine can end before the
        // ad answers.
        Ads().ShowRewardedAd({*this, [this, request](AdsResult result) { OnShowRewardedAds(request, result); }});
    } else {
        // This result is neither a success, a cancel nor an error, so it leads to the no-video
        // callback.
        OnShowRewardedAds(request, AdsResult::kNotInitialized);
        rt::GetClock().timeScale = 1;  // The spinner paused the game, and no show follows to resume it.
    }
}

rt::Task<bool> AdsContoller::WaitForVideo() {
    for (float _waitingProgress = kWaitingPerFrame;; _waitingProgress += kWaitingPerFrame) {
        co_await rt::NextFrame();
        const bool isOver = _waitingProgress > _maxWaitingTime;
        rt::log::Debug("{}/{} - {}", _waitingProgress, _maxWaitingTime, Word(isOver));
        // The time limit is tested first, so a video that turns up on the very frame the wait runs
        // out still counts as not loaded. At least one frame passes even when a video is ready
        // from the start.
        if (isOver || Ads().IsRewardedVideoAvailable()) co_return !isOver;
    }
}

void AdsContoller::OnShowRewardedAds(const RewardedRequest& request, AdsResult result) {
    rt::log::Info("OnShowRewardedAds:{}", rt::EnumName(result));
    TrackAd(request._trackCategory, Track::AdFormat::Rewarded, Convert(result));
    // A cancel or an error means the player got as far as a show, so the close callback runs; the
    // results left over after success mean there was no ad to watch.
    if (result == AdsResult::kShowCancel || result == AdsResult::kShowError) return request._closeCallback();
    if (result != AdsResult::kShowSuccess) return request._noVideoCallback();

    rt::log::Info("Rewarding the ad of {}", request._trackCategory);
    request._rewardCallback();
    Module::Tracking().TrackConversionWatchAd();
    // The addition stops at the largest int instead of overflowing, so the count can't turn
    // negative after very many ads.
    SetWatchCount(SaturatingAdd(GetWatchCount(), 1));
    const int count = GetWatchCount();
    // Counts 1 to 10 are each reported once as they are reached; the eleventh ad and later ones
    // send only the general conversion above.
    if (count >= 1 && count <= kLastCountedWatch) Module::Tracking().TrackConversionWatchAdNTimes(count);
}

void AdsContoller::ShowInterstitial(std::string category, rt::Action showInterstitalCallback) {
    // Leaves before the START event, so an interstitial that is ruled out leaves no trace in
    // analytics.
    if (!IsSwitchedOn("interstitial_on") || OwnsNoAds()) return showInterstitalCallback();

    TrackAd(category, Track::AdFormat::Interstitial, Watch::START);
    // Takes over both the category and the callback, so neither parameter may be used below. Both
    // branches end through it, which keeps the result event ahead of the callback.
    const auto finish = [category = std::move(category), next = std::move(showInterstitalCallback)](AdsResult result) {
        TrackAd(category, Track::AdFormat::Interstitial, Convert(result));
        next();
    };
    if (Ads().IsInterstitialReady()) {
        Ads().ShowInterstitial(finish);
    } else {
        finish(AdsResult::kNotLoaded);
    }
}

void AdsContoller::ShowInterstitialIf(std::string_view configSwitch, std::string category, rt::Action callback) {
    // The placement's own switch comes on top of "interstitial_on", which ShowInterstitial checks;
    // both must be on for an ad.
    if (!IsSwitchedOn(configSwitch)) return callback();
    ShowInterstitial(std::move(category), std::move(callback));
}

void AdsContoller::ShowStartGameInterstitial(std::string category, rt::Action callback) {
    ShowInterstitialIf("interstitial_start_game", std::move(category), std::move(callback));
}

void AdsContoller::ShowIntroGameInterstitial(std::string category, rt::Action callback) {
    ShowInterstitialIf("interstitial_intro", std::move(category), std::move(callback));
}

void AdsContoller::ShowEndGameInterstitial(std::string category, rt::Action callback) {
    ShowInterstitialIf("interstitital_end_game", std::move(category), std::move(callback));
}

bool AdsContoller::IsRewardedVideoAvailableForShowWatchMore() const {
    return ServiceLocator::Resolve<ConfigManager>().IsOn(ConfigKey::OptionConfig, "show_watch_more_video") &&
           Ads().IsRewardedVideoAvailable();
}

bool AdsContoller::HasBannerAds(AdSpaceId spaceId) const { return IsSwitchedOn("banner_on") && MayShowBanner(spaceId); }

// Clears both spaces before asking whether the new banner is allowed, so a refused request leaves
// no banner up.
bool AdsContoller::PrepareBanner(AdSpaceId spaceId) {
    HideBannerAd(AdSpaceId::kBottomBanner);
    HideBannerAd(AdSpaceId::kRectangleBanner);
    return MayShowBanner(spaceId);
}

void AdsContoller::ShowBannerAd(AdSpaceId spaceId) {
    if (PrepareBanner(spaceId)) Ads().ShowBannerAd(spaceId);
}

void AdsContoller::ShowBannerAd(AdSpaceId spaceId, float x, float y) {
    if (PrepareBanner(spaceId)) Ads().ShowBannerAd(spaceId, x, y);
}

void AdsContoller::ShowBannerAd(AdSpaceId spaceId, float, float, float anchorX, float anchorY) {
    ShowBannerAd(spaceId, anchorX, anchorY);
}

void AdsContoller::ReshowBannerAd(AdSpaceId spaceId) {
    if (MayShowBanner(spaceId)) Ads().ShowBannerAd(spaceId);
}

void AdsContoller::HideBannerAd(AdSpaceId spaceId) {
    if (Ads().HasBannerAd(spaceId)) Ads().HideBannerAd(spaceId);
}

bool AdsContoller::IsBannerShowed() const { return Ads().IsBannerShowed(); }

rt::Vec2 AdsContoller::getBannerSizeInPixels(AdSpaceId) const {
    return kRectangleSize * ScreenUtils::ConvertUnitToPixels(1);
}

float AdsContoller::GetBottomRemainSpaceForBannerStart(float dialogHeight) const {
    // A centred dialog has half of the free height beneath it, and the rectangle with its gap
    // needs 250 + 20 = 270. With 400 units free, 200 lie beneath and the dialog must rise by 70;
    // from 540 free units on, the result is 0.
    return std::max(0.0f, kRectangleSize.y + kRectangleGap - (rt::Screen::kLayoutHeight - dialogHeight) / 2);
}

const AdsMetadata& AdsContoller::GetMetadata() const { return Module::Record().GetAds(); }

int AdsContoller::GetWatchCount() const { return GetMetadata().WatchCount; }

void AdsContoller::SetWatchCount(int count) {
    // Changes a copy of the whole record, so the other ad fields are written back as they were.
    AdsMetadata metadata = GetMetadata();
    metadata.WatchCount = count;
    Module::Record().SetAds(metadata);
}

std::string_view AdsContoller::Convert(AdsResult result) {
    // Indexed by the enumerator's number, so the order must match AdsResult and a new result needs
    // its name at the same position. A number outside the table, a negative one included, fails
    // the size check, is logged and gives an empty name.
    static constexpr std::string_view kNames[] = {Watch::NO_NETWORK, Watch::NOT_INITIALIZED, Watch::NOT_LOADED,
                                                  Watch::DONE,       Watch::CANCEL,          Watch::ERROR};
    if (const auto index = static_cast<std::size_t>(result); index < std::size(kNames)) return kNames[index];
    rt::log::Error("Unknown ad result {}", static_cast<int>(result));
    return {};
}

}  // namespace Tolvane
