#pragma once

#include <memory>

#include "framework/purchases/PurchaseController.hpp"

namespace Kolbrin {

class IAnalyticsManager;

/// Sells a catalogue through the store of this run, and reports the revenue of each payment.
class DefaultStorePurchaseManager final : public rt::Object, public IStorePurchaseManager {
public:
    static constexpr const char* EmptyPriceStr = "--";
    static constexpr const char* TrackingStrFormat = "conv_buy_iap_{0}";

    /// Of two entries with one id, the later counts.
    DefaultStorePurchaseManager(IAnalyticsManager& analytics, std::span<const IapData> iapData);

    rt::Task<> Initialize(float timeOut) override;
    std::string GetPrice(std::string_view productId) const override;
    bool IsPurchased(std::string_view productId) const override;
    rt::Task<bool> Purchase(std::string productId) override;
    rt::Task<bool> Restore() override;

private:
    rt::Task<bool> InitStoreService();
    const IapData* FindData(std::string_view productId) const;
    bool HasBoughtNonConsumable(std::string_view productId) const;
    bool HasBoughtSubscription(std::string_view productId) const;
    void TrackBuyIap(const IapData& data);

    std::unique_ptr<ICustomStoreListener> _storeListener;
    std::unique_ptr<IPurchaseController> _purchaseController;
    IAnalyticsManager& _analytics;
    /// In the catalogue's order.
    std::vector<IapData> _iapData;
    /// The purchase whose revenue is already being waited for, so that requests that share it report it once.
    rt::Task<bool> tracked_;
};

}  // namespace Kolbrin
