/*
 * Connects the framework's ads to the mediation SDK. Initialize subscribes to the SDK's events,
 * starts it and returns a task that the start event completes; paid impressions are translated and
 * handed to the listener. The Create methods make a working ad or a null one, depending on whether
 * the settings hold an id, so callers get an object in either case.
 */
#include "framework/ads/MediationAdBridge.hpp"

#include "framework/ads/AutoLoadAd.hpp"
#include "framework/ads/BaseBannerAd.hpp"
#include "framework/ads/BaseFullScreenAd.hpp"
#include "framework/ads/MediationBannerBridges.hpp"
#include "framework/ads/MediationFullScreenBridges.hpp"
#include "framework/ads/NullAds.hpp"

namespace Kolbrin {
namespace {

// Initialize subscribes once per row, so paid impressions of a kind without a row would not reach
// the listener.
constexpr std::pair<sdk::AdKind, AdFormat> kFormats[] = {
    {sdk::AdKind::Banner, AdFormat::Banner},
    {sdk::AdKind::Rectangle, AdFormat::Rect},
    {sdk::AdKind::AppOpen, AdFormat::AppOpen},
    {sdk::AdKind::Interstitial, AdFormat::Interstitial},
    {sdk::AdKind::RewardedInterstitial, AdFormat::RewardedInterstitial},
    {sdk::AdKind::Rewarded, AdFormat::Rewarded},
};

// The caller names `Bridge`, and `options` follow the id into its constructor: CreateBannerAd
// passes the adaptive flag, CreateRectAd nothing.
template <typename Bridge, typename... Options>
std::unique_ptr<IBannerAd> MakeBanner(const IServiceLocator& locator, const std::optional<std::string>& id,
                                      Options... options) {
    if (!id) return std::make_unique<NullBannerAd>();
    return std::make_unique<BaseBannerAd>(locator, std::make_unique<Bridge>(*id, options...));
}

template <typename Bridge>
std::unique_ptr<IFullScreenAd> MakeFullScreen(const IServiceLocator& locator, const std::optional<std::string>& id) {
    if (!id) return std::make_unique<NullFullScreenAd>();
    // BaseFullScreenAd loads only when its Load is called, and the ads manager does not call it,
    // so the ad goes through AutoLoad.
    return AdExtensions::AutoLoad(std::make_unique<BaseFullScreenAd>(locator, std::make_unique<Bridge>(*id)));
}

}  // namespace

rt::Task<bool> MediationAdBridge::Initialize(IAdListener& listener) {
    sdk::AdMediation& mediation = sdk::GetAdMediation();
    const rt::TaskSource<bool> started;
    // Added before Start, so the answer cannot come unheard. The handler has its own copy of
    // `started`, because the local one is gone once this method returns.
    mediation.started.Add(*this, [started](bool success) { started.SetResult(success); });
    for (const auto& [kind, format] : kFormats) {
        // The handler outlives this call: `format` is copied, but `listener` is held by reference
        // and must still exist when an impression is paid.
        mediation.EventsOf(kind).paid.Add(*this, [&listener, format](const sdk::AdImpression& impression) {
            listener.OnAdPaid(
                {AdNetwork::Mediation, impression.network, impression.revenue, "USD", format, impression.unitId});
        });
    }
    mediation.Start(settings_.SdkKey);
    mediation.SetVerbose(true);
    return started.GetTask();
}

rt::Task<> MediationAdBridge::OpenInspector() {
    sdk::GetAdMediation().OpenDebugger();
    return rt::CompletedTask();
}

std::unique_ptr<IBannerAd> MediationAdBridge::CreateBannerAd() {
    return MakeBanner<MediationBannerAdBridge>(*_serviceLocator, settings_.BannerAdId, settings_.UseAdaptiveBannerAd);
}

std::unique_ptr<IBannerAd> MediationAdBridge::CreateRectAd() {
    return MakeBanner<MediationRectAdBridge>(*_serviceLocator, settings_.RectAdId);
}

std::unique_ptr<IFullScreenAd> MediationAdBridge::CreateAppOpenAd() {
    return MakeFullScreen<MediationAppOpenAdBridge>(*_serviceLocator, settings_.AppOpenAdId);
}

std::unique_ptr<IFullScreenAd> MediationAdBridge::CreateInterstitialAd() {
    return MakeFullScreen<MediationInterstitialAdBridge>(*_serviceLocator, settings_.InterstitialAdId);
}

std::unique_ptr<IFullScreenAd> MediationAdBridge::CreateRewardedInterstitialAd() {
    return MakeFullScreen<MediationRewardedInterstitialAdBridge>(*_serviceLocator, settings_.RewardedInterstitialAdId);
}

std::unique_ptr<IFullScreenAd> MediationAdBridge::CreateRewardedAd() {
    return MakeFullScreen<MediationRewardedAdBridge>(*_serviceLocator, settings_.RewardedAdId);
}

}  // namespace Kolbrin
