#pragma once

#include "framework/purchases/CustomStoreListener.hpp"

namespace Kolbrin {

/// Buys from a store once it has started.
class IPurchaseController {
public:
    virtual ~IPurchaseController() = default;

    virtual bool IsInitialized() const = 0;
    /// Yields whether the product was paid for.
    virtual rt::Task<bool> Purchase(const std::string& productId) = 0;
    virtual rt::Task<bool> Restore() = 0;
    /// Null when the store has not started or has no such product.
    virtual const sdk::Product* FindProduct(std::string_view productId) const = 0;
    virtual std::vector<sdk::Product> FindProducts(std::string_view productId) const = 0;
    virtual bool IsSubscribed(const sdk::Product& product) const = 0;
};

/// Runs one purchase at a time. A second request for the same product shares its outcome; one for another product
/// is refused.
class PurchaseController final : public rt::Object, public IPurchaseController {
public:
    explicit PurchaseController(ICustomStoreListener& listener);

    bool IsInitialized() const override { return _controller && _extension; }
    rt::Task<bool> Purchase(const std::string& productId) override;
    /// Asks nothing of the store, and yields false.
    rt::Task<bool> Restore() override { return rt::CompletedTask(false); }
    const sdk::Product* FindProduct(std::string_view productId) const override;
    std::vector<sdk::Product> FindProducts(std::string_view productId) const override;
    bool IsSubscribed(const sdk::Product& product) const override { return _extension->IsSubscribed(product); }

private:
    struct Pending {
        std::string productId;
        rt::TaskSource<bool> outcome;
    };

    void OnInitializeSuccess(const InitResult& result);
    void OnPurchaseHasResult(PurchaseResult& result);
    std::span<const sdk::Product> GetProducts() const;

    std::optional<Pending> _purchaseTask;
    rt::Ref<sdk::Checkout> _controller;
    rt::Ref<sdk::SubscriptionReader> _extension;
};

}  // namespace Kolbrin
