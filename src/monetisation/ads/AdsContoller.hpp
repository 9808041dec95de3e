#pragma once

#include <string>
#include <string_view>

#include "monetisation/ads/AdsManager.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

struct AdsMetadata;

/// The game's ad policy, and the one way for a screen to ask for an ad. It applies the configuration's switches and
/// the no-ads purchase, and reports to analytics. Requests may overlap: each keeps its own callbacks.
class AdsContoller final : public rt::Component {
public:
    static AdsContoller& GetInstance();

    /// Ends in exactly one of the three callbacks, after which the time scale is 1. The reward is the caller's to
    /// grant, so give that callback no owner that could be gone by then.
    void ShowRewardedAd(rt::ui::Canvas& canvas, std::string category, rt::Action noVideoCallback,
                        rt::Action showRewardCallback, rt::Action closeRewardCallback);

    // The callback runs exactly once: after the ad, or at once when there is to be none.
    void ShowInterstitial(std::string category, rt::Action showInterstitalCallback);
    void ShowStartGameInterstitial(std::string category, rt::Action callback);
    void ShowIntroGameInterstitial(std::string category, rt::Action callback);
    void ShowEndGameInterstitial(std::string category, rt::Action callback);

    bool IsRewardedVideoAvailableForShowWatchMore() const;

    bool HasBannerAds(AdSpaceId spaceId) const;
    // Each hides the other banners first. The anchor, where there are two pairs, is the second.
    void ShowBannerAd(AdSpaceId spaceId);
    void ShowBannerAd(AdSpaceId spaceId, float x, float y);
    void ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY);
    void ReshowBannerAd(AdSpaceId spaceId);
    void HideBannerAd(AdSpaceId spaceId);
    bool IsBannerShowed() const;
    rt::Vec2 getBannerSizeInPixels(AdSpaceId spaceId) const;
    /// How far a centred dialog of that height must rise to leave room for a rectangle beneath it.
    float GetBottomRemainSpaceForBannerStart(float dialogHeight) const;

    const AdsMetadata& GetMetadata() const;
    int GetWatchCount() const;
    void SetWatchCount(int count);

    /// The result's name in analytics.
    static std::string_view Convert(AdsResult result);

private:
    struct RewardedRequest {
        std::string _trackCategory;
        rt::Action _noVideoCallback;
        rt::Action _rewardCallback;
        rt::Action _closeCallback;
    };

    rt::Task<> RunRewarded(rt::ui::Canvas& canvas, RewardedRequest request);
    rt::Task<bool> WaitForVideo();
    void OnShowRewardedAds(const RewardedRequest& request, AdsResult result);
    void ShowInterstitialIf(std::string_view configSwitch, std::string category, rt::Action callback);
    bool PrepareBanner(AdSpaceId spaceId);

    float _maxWaitingTime = 3;
};

}  // namespace Tolvane
