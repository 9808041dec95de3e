#include "menus/gifts/SubscriptionGiftButton.hpp"

#include "foundation/rewards/VipDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane {

// The button shows nothing of the track yet; it only holds its place among the track's listeners.
void SubscriptionGiftButton::OnEnable() {
    ServiceLocator::Resolve<VipDataManager>().OnVipInfoChanged.Add(*this, [] {});
}

// Only its own listener goes: the track's other listeners belong to others.
void SubscriptionGiftButton::OnDisable() {
    if (auto* track = ServiceLocator::Find<VipDataManager>()) track->OnVipInfoChanged.RemoveAllOf(*this);
}

}  // namespace Tolvane
