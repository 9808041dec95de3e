#pragma once

#include <string>

#include "foundation/services/Service.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane {

/// What the shops sell for money. The first seven are also the positions in the wallet's gem shop.
enum class IapItem {
    kNoAds,
    kFreeGemAds,  ///< Earned with an ad; it has no product.
    kGem1,
    kGem2,
    kGem3,
    kGem4,
    kGem5,
    kSubscription_Weekly,
    kBundle1,
    kBundle2,
};

/// How a purchase ended. `kCancelled` also stands for one that failed.
enum class PurchasingError { kCancelled, kSuccess, kUnknown };

/// In-app purchases. It grants nothing: whoever asked does so on success, even if their dialog has closed.
class IapManager : public Service {
public:
    static constexpr RegisterService kService{"IapManager"};

    /// "" before the service has initialised, "--" while the store has no such product.
    virtual std::string GetItemPrice(IapItem item) const = 0;
    virtual rt::Task<PurchasingError> Purchase(IapItem item) = 0;
    virtual rt::Task<bool> RestoreTransactions() = 0;
    /// Calls back at once with whether the weekly subscription is running.
    virtual void HasSubscription(const rt::Callback<void(bool)>& callBack) const = 0;
};

}  // namespace Tolvane
