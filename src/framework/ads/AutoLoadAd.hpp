/*
 * Wraps an ad so that it loads without being asked and retries until it succeeds. Most calls go
 * straight to the wrapped ad; Initialize also starts a load, and Load runs the retry loop, one at
 * a time. The full-screen wrapper starts another load when a show ends. The AutoLoad helpers take
 * ownership of an ad and choose the wrapper that fits its interface.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "framework/ads/IAd.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Kolbrin {

/// Keeps an ad loaded, trying again after 2, 4, ... and then every 64 seconds.
template <typename Interface = IAd>
class AutoLoadAd : public Interface, public rt::Object {
public:
    explicit AutoLoadAd(std::unique_ptr<Interface> ad) : _ad(std::move(ad)) {}

    bool IsLoaded() const override { return _ad->IsLoaded(); }

    void Initialize() override {
        _ad->Initialize();
        // The load is not awaited, so Initialize returns while retries may still be going on.
        rt::ReportIfFaulted(Load());
    }

    /// Joins the load that is running, if there is one. Yields true once the ad has loaded.
    rt::Task<bool> Load() override {
        // A finished task is replaced, not reused, so a call after a successful load loads again.
        // The reload after a show relies on this.
        if (!_loadTask.IsValid() || _loadTask.IsDone()) _loadTask = LoadWithRetries();
        return _loadTask;
    }

    int AddObserver(AdObserver observer) override { return _ad->AddObserver(std::move(observer)); }
    bool RemoveObserver(int id) override { return _ad->RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const AdObserver&)>& dispatcher) override {
        _ad->DispatchEvent(dispatcher);
    }
    void Dispose() override { _ad->Dispose(); }

protected:
    std::unique_ptr<Interface> _ad;

private:
    // Caps the shift below. Without it the delay would go on doubling until the shifted int
    // overflowed.
    static constexpr int kMostDoublings = 6;

    rt::Task<bool> LoadWithRetries() {
        // Only an answer of false is retried; an exception from the wrapped ad leaves the loop and
        // faults the task.
        for (int retries = 1; !co_await _ad->Load(); retries = std::min(retries + 1, kMostDoublings)) {
            // The shift runs from 1 to 6: 1000 << 1 is 2000 milliseconds, 1000 << 6 is 64000, and
            // it stays there.
            co_await rt::Delay(1000 << retries);
        }
        co_return true;
    }

    rt::Task<bool> _loadTask;
};

class AutoLoadBannerAd final : public AutoLoadAd<IBannerAd> {
public:
    using AutoLoadAd::AutoLoadAd;

    bool IsVisible() const override { return _ad->IsVisible(); }
    void SetVisible(bool visible) override { _ad->SetVisible(visible); }
    AdPosition GetRelativePosition() const override { return _ad->GetRelativePosition(); }
    void SetRelativePosition(AdPosition position) override { _ad->SetRelativePosition(position); }
    rt::Vec2 GetPosition() const override { return _ad->GetPosition(); }
    void SetPosition(rt::Vec2 position) override { _ad->SetPosition(position); }
    rt::Vec2 GetAnchor() const override { return _ad->GetAnchor(); }
    void SetAnchor(rt::Vec2 anchor) override { _ad->SetAnchor(anchor); }
    rt::Vec2 GetSize() const override { return _ad->GetSize(); }
};

/// Loads the next ad after every show, however that ended.
class AutoLoadFullScreenAd final : public AutoLoadAd<IFullScreenAd> {
public:
    using AutoLoadAd::AutoLoadAd;

    rt::Task<ShowResult> Show() override {
        const rt::Task<ShowResult> show = _ad->Show();
        // Waits for the end without taking the result, so that a failed show also reaches the
        // reload. GetResult then hands the caller the show's own outcome.
        co_await rt::WhenEnded(show);
        // Not awaited, so the caller gets the result without waiting for the next ad.
        rt::ReportIfFaulted(Load());
        co_return show.GetResult();
    }
};

namespace AdExtensions {

inline std::unique_ptr<IAd> AutoLoad(std::unique_ptr<IAd> ad) { return std::make_unique<AutoLoadAd<>>(std::move(ad)); }

// A template, so that a pointer to a banner type matches exactly and is preferred to the plain IAd
// overload, which would hide the banner's methods from the caller.
template <std::derived_from<IBannerAd> Ad>
std::unique_ptr<IBannerAd> AutoLoad(std::unique_ptr<Ad> ad) {
    return std::make_unique<AutoLoadBannerAd>(std::move(ad));
}

template <std::derived_from<IFullScreenAd> Ad>
std::unique_ptr<IFullScreenAd> AutoLoad(std::unique_ptr<Ad> ad) {
    return std::make_unique<AutoLoadFullScreenAd>(std::move(ad));
}

}  // namespace AdExtensions
}  // namespace Kolbrin
