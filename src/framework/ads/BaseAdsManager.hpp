/*
 * Turns a game's calls into calls on the ads that a network bridge made. Banner and rectangle
 * calls go straight to their unit, while a full-screen show takes the longer path through the
 * lock, the audio and the report. The manager is also the listener that the bridge tells of paid
 * impressions; it owns the bridge, and so lasts as long as the bridge needs it.
 */
#pragma once

#include <map>
#include <memory>

#include "framework/ads/IAdBridge.hpp"
#include "framework/ads/IAdsManager.hpp"
#include "framework/analytics/IAnalyticsManager.hpp"
#include "framework/core/IAudioManager.hpp"

namespace Kolbrin {

/// Ads over one network. It shows one full-screen ad at a time, with input blocked and the audio off, and reports
/// each show and each paid impression to analytics.
class BaseAdsManager : public IAdsManager, public IAdListener, public rt::Object {
public:
    BaseAdsManager(std::unique_ptr<IAdBridge> bridge, rt::Action bannerAdLoadedCallback,
                   std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IAudioManager> audioManager);

    bool IsBannerAdLoaded() const override { return _bannerAd->IsLoaded(); }
    bool IsBannerAdVisible() const override { return _bannerAd->IsVisible(); }
    // BaseBannerAd counts these calls: after two shows, one hide leaves the banner visible.
    void SetBannerAdVisible(bool visible) override { _bannerAd->SetVisible(visible); }
    AdPosition GetBannerAdRelativePosition() const override { return _bannerAd->GetRelativePosition(); }
    void SetBannerAdRelativePosition(AdPosition position) override { _bannerAd->SetRelativePosition(position); }
    rt::Vec2 GetBannerAdPosition() const override { return _bannerAd->GetPosition(); }
    void SetBannerAdPosition(rt::Vec2 position) override { _bannerAd->SetPosition(position); }
    rt::Vec2 GetBannerAdAnchor() const override { return _bannerAd->GetAnchor(); }
    void SetBannerAdAnchor(rt::Vec2 anchor) override { _bannerAd->SetAnchor(anchor); }
    rt::Vec2 GetBannerAdSize() const override { return _bannerAd->GetSize(); }

    bool IsRectAdLoaded() const override { return _rectAd->IsLoaded(); }
    bool IsRectAdVisible() const override { return _rectAd->IsVisible(); }
    void SetRectAdVisible(bool visible) override { _rectAd->SetVisible(visible); }
    rt::Vec2 GetRectAdPosition() const override { return _rectAd->GetPosition(); }
    void SetRectAdPosition(rt::Vec2 position) override { _rectAd->SetPosition(position); }
    rt::Vec2 GetRectAdAnchor() const override { return _rectAd->GetAnchor(); }
    void SetRectAdAnchor(rt::Vec2 anchor) override { _rectAd->SetAnchor(anchor); }
    rt::Vec2 GetRectAdSize() const override { return _rectAd->GetSize(); }

    rt::Task<> Initialize(float timeOut, rt::Callback<void(bool)> callback) override;
    rt::Task<> OpenInspector() override { return _bridge->OpenInspector(); }
    // Throws std::out_of_range for Banner and Rect, which have no entry in the map.
    bool IsAdLoaded(AdFormat format) const override { return _fullScreenAds.at(format)->IsLoaded(); }
    rt::Task<ShowResult> ShowFullScreenAd(AdFormat format) override;
    void OnAdPaid(const AdRevenue& impression) override { _analyticsManager->LogAdRevenue(impression); }

private:
    rt::Task<> StartAds(rt::Callback<void(bool)> callback);
    rt::Task<> TimeOut(float seconds, rt::Callback<void(bool)> callback);
    rt::Task<ShowResult> ShowAlone(AdFormat format);
    rt::Task<> Unlock();
    void Report(AdFormat format, const ShowResult& shown);

    // Must stay above the ads: members are initialized in this order, and the constructor makes
    // _bannerAd and _rectAd from it. Destruction runs the other way, so the ads go before their
    // bridge.
    std::unique_ptr<IAdBridge> _bridge;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IAudioManager> _audioManager;
    std::unique_ptr<IBannerAd> _bannerAd;
    std::unique_ptr<IBannerAd> _rectAd;
    std::map<AdFormat, std::unique_ptr<IFullScreenAd>> _fullScreenAds;
    // Invalid until the first Initialize, which is how later calls know to return it instead of
    // starting again.
    rt::Task<> _initializer;
    // Set from the start of a show until the cooldown after it is over, so it outlasts
    // _isDisplayingAd.
    bool _adLocker = false;
    bool _isDisplayingAd = false;
    // Set when the time is over, even after a start in time; StartAds reads it to keep a late
    // answer from the callback.
    bool isTimeOut = false;
};

}  // namespace Kolbrin
