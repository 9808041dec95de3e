#pragma once

#include "monetisation/ads/IAdSoldiers.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The battle's button that gives a random squad for a rewarded ad.
class AdSoldiers final : public rt::Component, public IAdSoldiers {
public:
    /// Adds the button, hidden, in the middle of `parent`; its node has a box to place it by.
    static AdSoldiers& AddTo(rt::Node& parent, rt::ui::Canvas& canvasDialog);

    /// When set, the plain `Show` leaves the button as it is.
    bool activated = false;

    void Show(rt::Callback<void(EntityType, int)> callback) override;
    void Show() override;
    void Hide() override;

    void WatchAdsForSoldiers();

private:
    void RollOffer();
    void Grant();

    rt::Ref<rt::ui::Image> icon;
    rt::Ref<rt::ui::Label> amount;
    rt::Ref<rt::ui::Canvas> canvasDialog;
    int soldierIndex = 0;
    rt::Callback<void(EntityType, int)> adSoldierCallback;
};

}  // namespace Tolvane
