#pragma once

#include <memory>

#include "framework/ads/IAdsManager.hpp"
#include "framework/analytics/IAnalyticsManager.hpp"
#include "monetisation/ads/AdsManager.hpp"

namespace Tolvane {

/// Ads through the framework's mediation. Around a full-screen ad the game is frozen and its music paused.
class MultiAdsManager final : public AdsManager {
public:
    explicit MultiAdsManager(std::shared_ptr<Kolbrin::IAnalyticsManager> analytics)
        : _analytics(std::move(analytics)) {}

    /// Answers at once; the network starts and the ads load in the background.
    rt::Task<bool> Initialize() override;

    // Whether there really is an ad is learnt only from the result of showing it.
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return true; }

    void ShowInterstitial(ResultCallback showInterstitialCallback) override;
    void ShowRewardedAd(ResultCallback showRewardedCallback) override;

    bool HasBannerAd(AdSpaceId spaceId) const override;
    void ShowBannerAd(AdSpaceId spaceId) override { SetVisible(spaceId, true); }
    void ShowBannerAd(AdSpaceId spaceId, float anchorX, float anchorY) override;
    void ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY) override;
    void HideBannerAd(AdSpaceId spaceId) override;
    rt::Vec2 GetBannerSizeInPixels(AdSpaceId) const override { return _adsManager->GetBannerAdSize(); }
    bool IsBannerShowed() const override { return _adsManager->IsBannerAdVisible(); }

private:
    rt::Task<> ShowFrozen(Kolbrin::AdFormat format, ResultCallback callback);
    rt::Task<AdsResult> Show(Kolbrin::AdFormat format);
    rt::Task<AdsResult> ShowBehindSpinner();
    void SetVisible(AdSpaceId spaceId, bool visible);

    std::unique_ptr<Kolbrin::IAdsManager> _adsManager;
    std::shared_ptr<Kolbrin::IAnalyticsManager> _analytics;
    int showsUnderWay_ = 0;
};

}  // namespace Tolvane
