/*
 * Creates a banner-like view in the SDK and passes its load events on as LoadResults. The handlers
 * are added before CreateView, so that no event of the new view is missed.
 */
#include "framework/ads/MediationBannerBridges.hpp"

namespace Kolbrin {

void MediationViewBridge::Initialize(rt::Callback<void(const LoadResult&)> loadCallback) {
    sdk::AdMediation& mediation = sdk::GetAdMediation();
    sdk::AdEvents& events = mediation.EventsOf(kind_);
    events.loaded.Add(*this, [this, &mediation, loadCallback] {
        // Load state and size must be set before the callback, since BaseBannerAd places the ad
        // from there and asks for both. A view of 320 by 50 at density 3 becomes 960 by 150
        // pixels.
        loaded_ = true;
        size_ = mediation.GetViewSize(_id) * mediation.GetDensity();
        loadCallback({true, ""});
    });
    events.loadFailed.Add(*this, [loadCallback](const std::string& message) { loadCallback({false, message}); });
    mediation.CreateView(kind_, _id, sdk::AdEdge::BottomCenter);
}

void MediationViewBridge::SetPosition(AdPosition position) {
    if (position != AdPosition::Top && position != AdPosition::Bottom) throw std::out_of_range("position");
    sdk::GetAdMediation().PlaceView(_id,
                                    position == AdPosition::Top ? sdk::AdEdge::TopCenter : sdk::AdEdge::BottomCenter);
}

void MediationBannerAdBridge::Initialize(rt::Callback<void(const LoadResult&)> loadCallback) {
    // Comes first because it creates the view that the calls below name by id.
    MediationViewBridge::Initialize(std::move(loadCallback));
    sdk::GetAdMediation().SetViewOption(_id, "adaptive_banner", _isAdaptive ? "true" : "false");
    if (!_isAdaptive) sdk::GetAdMediation().SetViewWidth(_id, 320);
}

}  // namespace Kolbrin
