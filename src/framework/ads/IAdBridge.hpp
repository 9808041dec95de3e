#pragma once

#include <memory>

#include "framework/ads/IAd.hpp"
#include "framework/analytics/AdRevenue.hpp"

namespace Kolbrin {

class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnAdPaid(const AdRevenue& impression) = 0;
};

/// The adapter for one ad network.
class IAdBridge {
public:
    virtual ~IAdBridge() = default;

    /// `listener` must last as long as the bridge.
    virtual rt::Task<bool> Initialize(IAdListener& listener) = 0;
    virtual rt::Task<> OpenInspector() = 0;
    virtual std::unique_ptr<IBannerAd> CreateBannerAd() = 0;
    virtual std::unique_ptr<IBannerAd> CreateRectAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateAppOpenAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateInterstitialAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateRewardedAd() = 0;
};

/// The adapter for one banner-like unit, which its network loads unasked.
class IBannerAdBridge {
public:
    virtual ~IBannerAdBridge() = default;

    virtual void Initialize(rt::Callback<void(const LoadResult&)> loadCallback) = 0;
    virtual bool IsLoaded() const = 0;
    virtual rt::Vec2 GetSize() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(AdPosition position) = 0;
    /// The ad's top left corner, in pixels from the top left of the screen.
    virtual void SetPosition(rt::Vec2 position) = 0;
    virtual void Dispose() = 0;
};

/// The adapter for one full-screen unit. It is asked for one load and one show at a time.
class IFullScreenAdBridge {
public:
    virtual ~IFullScreenAdBridge() = default;

    virtual void Initialize() = 0;
    virtual bool IsLoaded() const = 0;
    virtual rt::Task<LoadResult> Load() = 0;
    virtual rt::Task<ShowResult> Show() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Kolbrin
