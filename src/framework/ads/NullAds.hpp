/*
 * Stands in for the ad system with objects that answer at once and call no SDK. The manager is
 * built over a bridge that reports a successful start and hands out a new ad on each request.
 * Those ads say they are not loaded, and the tasks they return are already finished, so awaiting
 * code goes straight on with a negative result. Only the banner adds state of its own, namely what
 * was last set on it.
 */
#pragma once

#include "framework/ads/BaseAdsManager.hpp"

namespace Kolbrin {

/// What a format without an ad unit has in common: it never loads.
template <typename Interface>
class NullAd : public ObserverManager<AdObserver, Interface> {
public:
    bool IsLoaded() const override { return false; }
    void Initialize() override {}
    rt::Task<bool> Load() override { return rt::CompletedTask(false); }
    void Dispose() override {}
};

class NullBannerAd final : public NullAd<IBannerAd> {
public:
    // The setters just store their value, so game code reads back what it set although nothing is
    // drawn.
    bool IsVisible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    AdPosition GetRelativePosition() const override { return relativePosition_; }
    void SetRelativePosition(AdPosition position) override { relativePosition_ = position; }
    rt::Vec2 GetPosition() const override { return position_; }
    void SetPosition(rt::Vec2 position) override { position_ = position; }
    rt::Vec2 GetAnchor() const override { return anchor_; }
    void SetAnchor(rt::Vec2 anchor) override { anchor_ = anchor; }
    rt::Vec2 GetSize() const override { return {}; }

private:
    bool visible_ = false;
    AdPosition relativePosition_ = AdPosition::Top;
    rt::Vec2 position_;
    rt::Vec2 anchor_;
};

class NullFullScreenAd final : public NullAd<IFullScreenAd> {
public:
    // Does not depend on an earlier `Load`: the result is `NotConfigured` whatever came before,
    // and no reward or completion is ever reported.
    rt::Task<ShowResult> Show() override { return rt::CompletedTask(ShowResult{AdResult::NotConfigured, "No ads"}); }
};

class NullAdsBridge final : public IAdBridge {
public:
    // Yields true, so having no ads counts as a finished start and not as a failed one. The
    // listener is not kept.
    rt::Task<bool> Initialize(IAdListener&) override { return rt::CompletedTask(true); }
    rt::Task<> OpenInspector() override { return rt::CompletedTask(); }
    std::unique_ptr<IBannerAd> CreateBannerAd() override { return std::make_unique<NullBannerAd>(); }
    std::unique_ptr<IBannerAd> CreateRectAd() override { return CreateBannerAd(); }
    std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override { return std::make_unique<NullFullScreenAd>(); }
    std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override { return CreateAppOpenAd(); }
    std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override { return CreateAppOpenAd(); }
    std::unique_ptr<IFullScreenAd> CreateRewardedAd() override { return CreateAppOpenAd(); }
};

/// The manager for a game without ads.
class NullAdsManager final : public BaseAdsManager {
public:
    NullAdsManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IAudioManager> audioManager)
        : BaseAdsManager(std::make_unique<NullAdsBridge>(), {}, std::move(analyticsManager), std::move(audioManager)) {}
};

}  // namespace Kolbrin
