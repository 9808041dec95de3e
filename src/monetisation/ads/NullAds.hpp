/*
 * Answers each ad request inside the call itself, before it returns, so callers must be ready for
 * their callback to run that early.
 */
#pragma once

#include "foundation/config/ConfigManager.hpp"
#include "monetisation/ads/AdsManager.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {

/// The ad service of a build without ads: it shows nothing, and every reward is earned at once.
class NullAds final : public AdsManager {
public:
    // Keeps a reference, not a copy, so the configuration must outlive this service.
    explicit NullAds(const ConfigManager& config) : m_Config(config) {}

    rt::Task<bool> Initialize() override {
        rt::log::Info("{}", m_Config.GetString(ConfigKey::QZAdsConfig));
        return rt::CompletedTask(true);
    }

    // As this is false, AdsContoller does not call ShowInterstitial and reports the ad as not
    // loaded.
    bool IsInterstitialReady() const override { return false; }
    // Must be true for the reward to be reached: it lets AdsContoller's wait end after a single
    // frame instead of running out.
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowInterstitial(ResultCallback callback) override { callback(AdsResult::kNotInitialized); }
    void ShowRewardedAd(ResultCallback callback) override { callback(AdsResult::kShowSuccess); }

    bool HasBannerAd(AdSpaceId) const override { return false; }
    void ShowBannerAd(AdSpaceId) override {}
    void ShowBannerAd(AdSpaceId, float, float) override {}
    void ShowBannerAd(AdSpaceId, float, float, float, float) override {}
    void HideBannerAd(AdSpaceId) override {}
    // With HasBannerAd false for every space there is no banner to measure, so asking for a size
    // counts as a programming error.
    rt::Vec2 GetBannerSizeInPixels(AdSpaceId) const override { throw std::logic_error("Not implemented"); }
    bool IsBannerShowed() const override { return false; }

private:
    const ConfigManager& m_Config;
};

}  // namespace Tolvane
