/*
 * Keeps the wanted visibility and place of a banner-like ad and passes them to its bridge once
 * they can take effect. Setters may be called early, because Initialize, a successful load and a
 * change of visibility each try the placement again.
 */
#include "framework/ads/BaseBannerAd.hpp"

#include "runtime/render/Screen.hpp"

namespace Kolbrin {

BaseBannerAd::BaseBannerAd(const IServiceLocator& serviceLocator, std::unique_ptr<IBannerAdBridge> bridge)
    : _bridge(std::move(bridge)) {
    serviceLocator.ResolveInjection(*this);
}

void BaseBannerAd::Initialize() {
    _bridge->Initialize({*this, &BaseBannerAd::OnLoadEnded});
    _initialized = true;
    UpdateVisibility();
}

void BaseBannerAd::OnLoadEnded(const LoadResult& load) {
    DispatchEvent([&load](const AdObserver& observer) { observer.Tell(load); });
    if (load.loaded) UpdatePosition();
}

void BaseBannerAd::SetVisible(bool visible) {
    // Two shows and one hide leave 1, still visible. A hide before any show gives -1, and then one
    // show is not enough.
    _counter += visible ? 1 : -1;
    UpdateVisibility();
}

void BaseBannerAd::SetRelativePosition(AdPosition position) {
    if (_relativePosition == position) return;
    _relativePosition = position;
    _useRelativePosition = true;
    UpdatePosition();
}

void BaseBannerAd::PlaceAbsolutely(std::optional<rt::Vec2>& stored, rt::Vec2 value) {
    // Compares squared lengths, so a change of less than 0.00001 counts as none.
    if (stored && (*stored - value).LengthSquared() < 1e-10f) return;
    stored = value;
    _useRelativePosition = false;
    UpdatePosition();
}

void BaseBannerAd::UpdateVisibility() {
    if (!_initialized) return;
    _bridge->SetVisible(IsVisible());
    UpdatePosition();
}

void BaseBannerAd::UpdatePosition() {
    if (!_initialized || !IsLoaded() || !IsVisible()) return;
    if (_useRelativePosition) return _bridge->SetPosition(GetRelativePosition());

    // Turns the anchored point, measured from the bottom left, into the top left corner that the
    // bridge takes. On a screen 1920 high, position (540, 100), anchor (0.5, 0) and size (320, 50)
    // give a bottom left of (380, 100) and a y of 1920 - 100 - 50 = 1770.
    const rt::Vec2 bottomLeft = GetPosition() - GetAnchor() * GetSize();
    _bridge->SetPosition(rt::Vec2{bottomLeft.x, rt::GetScreen().size.y - bottomLeft.y - GetSize().y});
}

}  // namespace Kolbrin
