#pragma once

#include <map>
#include <optional>

#include "runtime/text/DateTime.hpp"
#include "sdk/Reply.hpp"
#include "sdk/store/Listing.hpp"
#include "sdk/store/Storefront.hpp"

namespace sdk {

/// A store that takes no money. It asks for confirmation, and keeps its receipts and the purchases that the game has
/// not finished among the plain preferences. A subscription runs out; it does not renew.
class LocalStorefront final : public Storefront, public Checkout, public SubscriptionReader {
public:
    /// How it behaves. Tests change this to meet what a real store does on a bad day.
    struct Conduct {
        Reply connect = Reply::Succeed;
        Reply open = Reply::Succeed;
        /// `Stall` takes the payment and does not report it.
        Reply payment = Reply::Succeed;
        /// Seconds before each answer.
        float latency = 0.05f;
        /// When set, stands for the player's answer, and no sheet is shown.
        std::optional<bool> confirms;
    };

    Conduct conduct;

    /// The payments taken in this run.
    int GetPaymentCount() const { return payments_; }

    rt::Task<> Connect(std::string environment) override;
    void Open(rt::Ref<Customer> customer, std::vector<ProductRequest> products) override;

    std::span<const Product> GetProducts() const override { return products_; }
    void Buy(const Product& product) override;
    bool IsSubscribed(const Product& product) const override;

private:
    /// What this player has of one product.
    struct Account {
        /// Paid, but not yet taken by the game.
        bool unfinished = false;
        bool hasReceipt = false;
        rt::DateTime expires;

        void Describe(rt::JsonFields& fields);
    };

    void Later(std::function<void()> answer);
    void Stock(const std::vector<ProductRequest>& requests);
    void Offer(const Product& product);
    void TakePayment(const Product& product);
    void Report(const Product& product);
    void Refuse(const Product& product, PurchaseFailure reason);
    void SaveAccounts();
    void RefreshProducts();

    rt::Ref<Customer> customer_;
    std::map<std::string, Listing> shelf_;
    std::map<std::string, Account> accounts_;
    std::vector<Product> products_;
    bool connected_ = false;
    bool sheetOpen_ = false;
    int payments_ = 0;
};

}  // namespace sdk
