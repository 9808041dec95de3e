#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Ref.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/text/EnumNames.hpp"

namespace sdk {

enum class ProductType { kConsumable, kNonConsumable, kSubscription };
enum class StartFailure { kUnavailable, kNoProducts };
enum class PurchaseFailure { kUserCancelled, kPaymentDeclined, kAlreadyOwned, kBusy, kUnknownProduct };

rt::NameList NamesOf(ProductType);
rt::NameList NamesOf(StartFailure);
rt::NameList NamesOf(PurchaseFailure);

/// What a game does with a purchase that has been paid. One that it leaves pending is reported again later.
enum class Handling { kComplete, kPending };

/// A product that a game asks the store for.
struct ProductRequest {
    std::string id;
    ProductType type = ProductType::kConsumable;
};

/// A product as the store knows it for this player.
struct Product {
    std::string id;
    ProductType type = ProductType::kConsumable;
    /// The store's own name for it.
    std::string storeId;
    std::string priceText;
    bool hasReceipt = false;
    bool available = false;
};

/// Sells the products of a store that has started.
class Checkout {
public:
    virtual ~Checkout() = default;

    virtual std::span<const Product> GetProducts() const = 0;
    /// The outcome goes to the customer, in a later frame.
    virtual void Buy(const Product& product) = 0;
};

/// Reads the receipts of subscriptions.
class SubscriptionReader {
public:
    virtual ~SubscriptionReader() = default;

    virtual bool IsSubscribed(const Product& product) const = 0;
};

/// The game's side of the store. Every call comes on the main thread.
class Customer {
public:
    virtual ~Customer() = default;

    virtual void OnInitialized(Checkout& checkout, SubscriptionReader& subscriptions) = 0;
    virtual void OnInitializeFailed(StartFailure reason) = 0;
    virtual void OnInitializeFailed(StartFailure reason, std::string_view message) = 0;
    virtual Handling ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

/// What the game needs of a store's in-app purchase service.
class Storefront : public rt::Object {
public:
    /// Starts the services that the store stands on. Faults when that fails.
    virtual rt::Task<> Connect(std::string environment) = 0;
    /// Tells `customer` whether the store has started, and from then on of every purchase.
    virtual void Open(rt::Ref<Customer> customer, std::vector<ProductRequest> products) = 0;
};

/// The store of this run.
Storefront& GetStorefront();

}  // namespace sdk
