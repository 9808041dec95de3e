#pragma once

#include "framework/ads/IAd.hpp"
#include "framework/analytics/AdRevenue.hpp"
#include "framework/core/ServiceLocator.hpp"

namespace Kolbrin {

/// A game's ads: one banner, one medium rectangle, and one ad of each full-screen format.
class IAdsManager : public Service {
public:
    static constexpr ServiceAttribute kService{"Kolbrin.IAdsManager"};

    virtual bool IsBannerAdLoaded() const = 0;
    virtual bool IsBannerAdVisible() const = 0;
    virtual void SetBannerAdVisible(bool visible) = 0;
    virtual AdPosition GetBannerAdRelativePosition() const = 0;
    virtual void SetBannerAdRelativePosition(AdPosition position) = 0;
    virtual rt::Vec2 GetBannerAdPosition() const = 0;
    virtual void SetBannerAdPosition(rt::Vec2 position) = 0;
    virtual rt::Vec2 GetBannerAdAnchor() const = 0;
    virtual void SetBannerAdAnchor(rt::Vec2 anchor) = 0;
    virtual rt::Vec2 GetBannerAdSize() const = 0;

    virtual bool IsRectAdLoaded() const = 0;
    virtual bool IsRectAdVisible() const = 0;
    virtual void SetRectAdVisible(bool visible) = 0;
    virtual rt::Vec2 GetRectAdPosition() const = 0;
    virtual void SetRectAdPosition(rt::Vec2 position) = 0;
    virtual rt::Vec2 GetRectAdAnchor() const = 0;
    virtual void SetRectAdAnchor(rt::Vec2 anchor) = 0;
    virtual rt::Vec2 GetRectAdSize() const = 0;

    /// Only the first call counts. `callback` hears the network's answer if that comes within `timeOut` seconds, and
    /// false when they are over, in any case.
    virtual rt::Task<> Initialize(float timeOut, rt::Callback<void(bool)> callback) = 0;
    virtual rt::Task<> OpenInspector() = 0;
    virtual bool IsAdLoaded(AdFormat format) const = 0;

    /// Answers `Capped` while another ad is on screen and for a second after it.
    virtual rt::Task<ShowResult> ShowFullScreenAd(AdFormat format) = 0;
};

namespace AdsManagerExtension {

inline rt::Task<ShowResult> ShowAppOpenAd(IAdsManager& ads) { return ads.ShowFullScreenAd(AdFormat::AppOpen); }

inline rt::Task<ShowResult> ShowInterstitialAd(IAdsManager& ads) {
    return ads.ShowFullScreenAd(AdFormat::Interstitial);
}

inline rt::Task<ShowResult> ShowRewardedInterstitialAd(IAdsManager& ads) {
    return ads.ShowFullScreenAd(AdFormat::RewardedInterstitial);
}

inline rt::Task<ShowResult> ShowRewardedAd(IAdsManager& ads) { return ads.ShowFullScreenAd(AdFormat::Rewarded); }

}  // namespace AdsManagerExtension
}  // namespace Kolbrin
