#pragma once

#include "foundation/Enums.hpp"
#include "foundation/services/Service.hpp"
#include "runtime/core/Math.hpp"

namespace Tolvane {

enum class AdSpaceId { kBottomBanner, kRectangleBanner };

/// The game's ad service. Screens go through the `AdsContoller`, which applies the policy.
class AdsManager : public Service {
public:
    static constexpr RegisterService kService{"AdsManager"};

    using ResultCallback = rt::Callback<void(AdsResult)>;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;

    // Each answers exactly once, whatever happens.
    virtual void ShowInterstitial(ResultCallback showInterstitialCallback) = 0;
    virtual void ShowRewardedAd(ResultCallback showRewardedCallback) = 0;

    virtual bool HasBannerAd(AdSpaceId spaceId) const = 0;
    virtual void ShowBannerAd(AdSpaceId spaceId) = 0;
    virtual void ShowBannerAd(AdSpaceId spaceId, float anchorX, float anchorY) = 0;
    /// Only the rectangle takes the position.
    virtual void ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY) = 0;
    virtual void HideBannerAd(AdSpaceId spaceId) = 0;
    virtual rt::Vec2 GetBannerSizeInPixels(AdSpaceId spaceId) const = 0;
    virtual bool IsBannerShowed() const = 0;
};

}  // namespace Tolvane
