#pragma once

#include <string>
#include <string_view>

#include "runtime/tasks/Task.hpp"
#include "sdk/store/Storefront.hpp"

namespace Kolbrin {

/// One product of a game's catalogue.
struct IapData {
    std::string ProductId;
    sdk::ProductType Type = sdk::ProductType::kConsumable;
    /// For revenue reports only; the store sets the price that is charged.
    float UsdPrice = 0;
};

/// The store as awaitable operations.
class IStorePurchaseManager {
public:
    virtual ~IStorePurchaseManager() = default;

    /// Finishes when the store has answered or after `timeOut` seconds; its start goes on either way.
    virtual rt::Task<> Initialize(float timeOut) = 0;
    /// "--" while the store has no such product.
    virtual std::string GetPrice(std::string_view productId) const = 0;
    /// Whether a lasting product is owned, or a subscription is running.
    virtual bool IsPurchased(std::string_view productId) const = 0;
    /// Yields whether the product was paid for.
    virtual rt::Task<bool> Purchase(std::string productId) = 0;
    virtual rt::Task<bool> Restore() = 0;
};

}  // namespace Kolbrin
