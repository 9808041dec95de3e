#pragma once

#include <optional>
#include <vector>

#include "framework/purchases/IStorePurchaseManager.hpp"
#include "runtime/core/Signal.hpp"

namespace Kolbrin {

/// What a store that has started hands over.
struct InitResult {
    rt::Ref<sdk::Checkout> Controller;
    rt::Ref<sdk::SubscriptionReader> Extension;

    bool IsSuccess() const { return Controller && Extension; }
};

/// How the purchase of one product ended.
struct PurchaseResult {
    std::string productId;
    bool paid = false;
    /// Set by the handler that was waiting for it. A payment that nobody claims stays unfinished in the store.
    bool claimed = false;
};

/// Starts the store and passes on what it reports.
class ICustomStoreListener {
public:
    virtual ~ICustomStoreListener() = default;

    rt::Signal<PurchaseResult&> OnPurchaseHasResult;
    rt::Signal<const InitResult&> OnInitializeSuccess;

    /// Yields whether the store has started. Calls share a start that is running or has succeeded; after a failure,
    /// the next call tries again.
    virtual rt::Task<bool> Initialize(std::vector<IapData> iapData) = 0;
};

/// Listens to the store of this run.
class CustomStoreListener final : public rt::Object, public ICustomStoreListener, public sdk::Customer {
public:
    rt::Task<bool> Initialize(std::vector<IapData> iapData) override;

    void OnInitialized(sdk::Checkout& checkout, sdk::SubscriptionReader& subscriptions) override;
    void OnInitializeFailed(sdk::StartFailure reason) override;
    void OnInitializeFailed(sdk::StartFailure reason, std::string_view) override { OnInitializeFailed(reason); }
    sdk::Handling ProcessPurchase(const sdk::Product& product) override;
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailure reason) override;

private:
    rt::Task<> StartStore(std::vector<IapData> iapData);
    void FailStart();

    std::optional<rt::TaskSource<bool>> _initTask;
};

}  // namespace Kolbrin
