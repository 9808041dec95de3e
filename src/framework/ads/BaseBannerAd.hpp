/*
 * Holds the state of one banner-like ad: a show counter, a screen edge, an anchored point, and a
 * flag for which of the two places applies. Size and load state are not kept here but asked of the
 * bridge each time.
 */
#pragma once

#include <memory>
#include <optional>

#include "framework/ads/IAdBridge.hpp"
#include "framework/analytics/LogManager.hpp"

namespace Kolbrin {

/// A banner or rectangle that remembers where it should be until its adapter can put it there.
/// Shows and hides are counted: it is visible while there have been more shows.
class BaseBannerAd final : public ObserverManager<AdObserver, IBannerAd>, public rt::Object {
public:
    BaseBannerAd(const IServiceLocator& serviceLocator, std::unique_ptr<IBannerAdBridge> bridge);

    auto Injected() { return std::tie(_logManager); }

    bool IsVisible() const override { return _counter > 0; }
    void SetVisible(bool visible) override;
    AdPosition GetRelativePosition() const override { return _relativePosition.value_or(AdPosition::Bottom); }
    void SetRelativePosition(AdPosition position) override;
    rt::Vec2 GetPosition() const override { return _position.value_or(rt::Vec2{}); }
    void SetPosition(rt::Vec2 position) override { PlaceAbsolutely(_position, position); }
    rt::Vec2 GetAnchor() const override { return _anchor.value_or(rt::Vec2{}); }
    void SetAnchor(rt::Vec2 anchor) override { PlaceAbsolutely(_anchor, anchor); }
    rt::Vec2 GetSize() const override { return _bridge->GetSize(); }

    bool IsLoaded() const override { return _bridge->IsLoaded(); }
    void Initialize() override;
    // Ends at once and tells whether Initialize has run, not whether an ad is there, since the
    // network loads these units unasked.
    rt::Task<bool> Load() override { return rt::CompletedTask(_initialized); }
    void Dispose() override { _bridge->Dispose(); }

private:
    void OnLoadEnded(const LoadResult& load);
    void PlaceAbsolutely(std::optional<rt::Vec2>& stored, rt::Vec2 value);
    void UpdateVisibility();
    void UpdatePosition();

    InjectAttribute<ILogManager> _logManager;
    std::unique_ptr<IBannerAdBridge> _bridge;
    bool _initialized = false;
    int _counter = 0;
    // True from the start, so an ad that was never placed goes to the bottom edge.
    bool _useRelativePosition = true;
    // Empty until set, so the first call takes effect even when it asks for the default, Bottom.
    std::optional<AdPosition> _relativePosition;
    std::optional<rt::Vec2> _position;
    std::optional<rt::Vec2> _anchor;
};

}  // namespace Kolbrin
