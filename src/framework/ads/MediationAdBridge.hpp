#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/IAdBridge.hpp"
#include "framework/core/ServiceLocator.hpp"

namespace Kolbrin {

/// How a game is known to the mediation SDK. A format without an id has no ads.
struct MediationSettings {
    std::string SdkKey;
    std::optional<std::string> BannerAdId;
    std::optional<std::string> RectAdId;
    std::optional<std::string> AppOpenAdId;
    std::optional<std::string> InterstitialAdId;
    std::optional<std::string> RewardedInterstitialAdId;
    std::optional<std::string> RewardedAdId;
    bool UseAdaptiveBannerAd = false;
};

/// Starts the mediation SDK, passes its paid impressions on and makes the ads of its units.
class MediationAdBridge final : public IAdBridge, public rt::Object {
public:
    MediationAdBridge(std::shared_ptr<IServiceLocator> serviceLocator, MediationSettings settings)
        : _serviceLocator(std::move(serviceLocator)), settings_(std::move(settings)) {}

    rt::Task<bool> Initialize(IAdListener& listener) override;
    rt::Task<> OpenInspector() override;
    std::unique_ptr<IBannerAd> CreateBannerAd() override;
    std::unique_ptr<IBannerAd> CreateRectAd() override;
    std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override;
    std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override;
    std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
    std::unique_ptr<IFullScreenAd> CreateRewardedAd() override;

private:
    std::shared_ptr<IServiceLocator> _serviceLocator;
    MediationSettings settings_;
};

}  // namespace Kolbrin
