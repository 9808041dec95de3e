/*
 * Starts the ad network and runs full-screen shows one at a time. The constructor has the bridge
 * make the ad units, and StartAds initializes them once the bridge has answered. A show goes from
 * ShowFullScreenAd to ShowAlone, which takes the lock, mutes the audio and restores it, and then
 * to Report. _adLocker refuses new shows, while _isDisplayingAd decides whether a refusal is
 * reported.
 */
#include "framework/ads/BaseAdsManager.hpp"

#include <array>

#include "framework/core/BlockDialog.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Kolbrin {
namespace {

constexpr int kCooldownMilliseconds = 1000;

struct FormatWords {
    const char* name;
    const char* completedEvent;
};

FormatWords WordsFor(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return {"app_open", "conv_app_open_completed"};
        case AdFormat::Interstitial:
            return {"interstitial", "conv_interstitial_completed"};
        case AdFormat::RewardedInterstitial:
            return {"rewarded_interstitial", "conv_interstitial_rewarded_completed"};
        case AdFormat::Rewarded:
            return {"rewarded", "conv_rewarded_completed"};
        default:
            throw std::out_of_range("format");
    }
}

const char* WordFor(AdResult result) {
    // Indexed by the value of AdResult, so the order must match the enum: Completed is 4 and gives
    // "completed".
    static constexpr std::array kWords{"not_configured", "not_initialized", "not_loaded", "canceled",
                                       "completed",      "capped",          "failed"};
    return kWords.at(static_cast<std::size_t>(result));
}

}  // namespace

BaseAdsManager::BaseAdsManager(std::unique_ptr<IAdBridge> bridge, rt::Action bannerAdLoadedCallback,
                               std::shared_ptr<IAnalyticsManager> analyticsManager,
                               std::shared_ptr<IAudioManager> audioManager)
    : _bridge(std::move(bridge)),
      _analyticsManager(std::move(analyticsManager)),
      _audioManager(std::move(audioManager)),
      _bannerAd(_bridge->CreateBannerAd()),
      _rectAd(_bridge->CreateRectAd()) {
    _bannerAd->AddObserver({.OnLoaded = std::move(bannerAdLoadedCallback)});
    _fullScreenAds[AdFormat::AppOpen] = _bridge->CreateAppOpenAd();
    _fullScreenAds[AdFormat::Interstitial] = _bridge->CreateInterstitialAd();
    _fullScreenAds[AdFormat::RewardedInterstitial] = _bridge->CreateRewardedInterstitialAd();
    _fullScreenAds[AdFormat::Rewarded] = _bridge->CreateRewardedAd();
}

rt::Task<> BaseAdsManager::Initialize(float timeOut, rt::Callback<void(bool)> callback) {
    if (!_initializer.IsValid()) {
        // The shared task ends with the first of these four, so its end does not mean that the ads
        // have started. Later calls get the same task, and their callback is dropped.
        _initializer = rt::WhenAny({StartAds(callback), TimeOut(timeOut, callback),
                                    _analyticsManager->Initialize(timeOut), _audioManager->Initialize()});
    }
    return _initializer;
}

rt::Task<> BaseAdsManager::StartAds(rt::Callback<void(bool)> callback) {
    const bool started = co_await _bridge->Initialize(*this);
    // This also runs after a time-out: with 5 seconds allowed and an answer after 7, the callback
    // hears false at 5 and the units are still initialized at 7, without another call.
    _bannerAd->Initialize();
    _rectAd->Initialize();
    for (const auto& [format, ad] : _fullScreenAds) ad->Initialize();
    if (!isTimeOut) callback(started);
}

rt::Task<> BaseAdsManager::TimeOut(float seconds, rt::Callback<void(bool)> callback) {
    co_await rt::Delay(static_cast<int>(seconds * 1000));
    isTimeOut = true;
    callback(false);
}

rt::Task<ShowResult> BaseAdsManager::ShowFullScreenAd(AdFormat format) {
    const ShowResult shown = co_await ShowAlone(format);
    // A refusal during a running show is not reported. One in the cooldown is, because
    // _isDisplayingAd is false by then.
    if (!_isDisplayingAd) Report(format, shown);
    co_return shown;
}

rt::Task<ShowResult> BaseAdsManager::ShowAlone(AdFormat format) {
    if (_adLocker) co_return {AdResult::Capped, "Capped"};

    // Read only with the lock free: during another show the audio is already muted, and that state
    // would later be restored as the player's.
    const bool musicWasEnabled = _audioManager->IsMusicEnabled();
    const bool soundWasEnabled = _audioManager->IsSoundEnabled();
    _adLocker = true;
    _isDisplayingAd = true;
    _audioManager->SetSoundEnabled(false);
    _audioManager->SetMusicEnabled(false);

    const auto show = BlockDialog::Block([this, format] { return _fullScreenAds.at(format)->Show(); });
    // Waits without rethrowing, so the audio and the flags are restored after a failed show too;
    // GetResult then hands the failure on.
    co_await rt::WhenEnded(show);

    _audioManager->SetMusicEnabled(musicWasEnabled);
    _audioManager->SetSoundEnabled(soundWasEnabled);
    _isDisplayingAd = false;
    // Not awaited, so the caller gets the result at once while the lock stays. After a show that
    // ends at 5000 ms, a call at 5500 is still capped and one at 6100 is not.
    Unlock();
    co_return show.GetResult();
}

rt::Task<> BaseAdsManager::Unlock() {
    co_await rt::Delay(kCooldownMilliseconds);
    _adLocker = false;
}

void BaseAdsManager::Report(AdFormat format, const ShowResult& shown) {
    const FormatWords words = WordsFor(format);
    if (shown.result == AdResult::Completed) _analyticsManager->LogEvent(words.completedEvent);
    _analyticsManager->LogEvent(
        "track_ad", {{"ad_format", words.name}, {"ad_result", WordFor(shown.result)}, {"message", shown.message}});
}

}  // namespace Kolbrin
