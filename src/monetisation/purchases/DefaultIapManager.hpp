#pragma once

#include <memory>

#include "monetisation/purchases/IapManager.hpp"

namespace Kolbrin {
class IAnalyticsManager;
class IStorePurchaseManager;
}  // namespace Kolbrin

namespace Tolvane {

/// Sells the game's nine products through the store.
class DefaultIapManager final : public IapManager {
public:
    /// `analytics` receives the revenue of each purchase.
    explicit DefaultIapManager(Kolbrin::IAnalyticsManager& analytics);
    ~DefaultIapManager() override;

    /// "" for an item without a product.
    static std::string GetProductId(IapItem item);

    /// Finishes within two seconds, whether or not the store has started by then.
    rt::Task<bool> Initialize() override;
    std::string GetItemPrice(IapItem item) const override;
    rt::Task<PurchasingError> Purchase(IapItem item) override;
    rt::Task<bool> RestoreTransactions() override;
    void HasSubscription(const rt::Callback<void(bool)>& callBack) const override;

    /// Whether the store counts the item as owned.
    bool HasReceipt(IapItem item) const;

private:
    rt::Task<bool> StartStore();

    bool _initialized = false;
    rt::Task<bool> _initializationTask;
    std::unique_ptr<Kolbrin::IStorePurchaseManager> _storePurchaseManager;
};

}  // namespace Tolvane
