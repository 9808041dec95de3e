#pragma once

#include "foundation/Enums.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane {

/// The button that offers soldiers for watching an ad, as a match sees it.
class IAdSoldiers {
public:
    using RewardCallback = rt::Callback<void(EntityType type, int amount)>;

    virtual ~IAdSoldiers() = default;

    /// Picks an offer and appears; `callback` is to make the soldiers once the ad has been watched.
    virtual void Show(RewardCallback callback) = 0;
    /// Appears again after `Hide`.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Tolvane
