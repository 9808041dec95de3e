/*
 * Plays the part of a store, answering Connect, Open and Buy through Later, after
 * `conduct.latency`. Open stocks the products the game asked for, and needs a successful Connect
 * by the time it is answered. A purchase runs from Offer, through the player's confirmation, to
 * TakePayment and Report. `accounts_` records what is paid and received, and RefreshProducts
 * carries the receipts over to `products_`. A paid purchase that the game has not completed is
 * reported again at the next Open or Buy.
 */
#include "sdk/store/LocalStorefront.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/tasks/Waits.hpp"
#include "sdk/store/PurchaseSheet.hpp"

namespace sdk {
namespace {

constexpr const char* kAccountsKey = "local_store_accounts";

}  // namespace

void LocalStorefront::Account::Describe(rt::JsonFields& fields) {
    fields("unfinished", unfinished)("hasReceipt", hasReceipt)("expires", expires);
}

rt::Task<> LocalStorefront::Connect(std::string environment) {
    const rt::TaskSource<> connection;
    // `conduct` is read when the answer falls due, not when it is requested. With `Stall` the task
    // is never completed.
    Later([this, connection, environment] {
        if (conduct.connect == Reply::Stall) return;
        connected_ = conduct.connect == Reply::Succeed;
        if (connected_) {
            connection.SetResult();
        } else {
            connection.SetFault(std::make_exception_ptr(std::runtime_error("Cannot reach the store: " + environment)));
        }
    });
    return connection.GetTask();
}

void LocalStorefront::Open(rt::Ref<Customer> customer, std::vector<ProductRequest> products) {
    customer_ = std::move(customer);
    Later([this, requests = std::move(products)] {
        if (conduct.open == Reply::Stall) return;
        if (conduct.open == Reply::Fail || !connected_)
            return customer_->OnInitializeFailed(StartFailure::kUnavailable);
        try {
            Stock(requests);
        } catch (const std::runtime_error& error) {
            // A closed store writes nothing, so accounts that cannot be read stay as they are.
            rt::log::Error("{}", error.what());
            return customer_->OnInitializeFailed(StartFailure::kUnavailable, error.what());
        }
        if (products_.empty()) return customer_->OnInitializeFailed(StartFailure::kNoProducts);

        // The customer is told of the store before it gets the unfinished purchases of earlier
        // runs.
        customer_->OnInitialized(*this, *this);
        // Walks a copy, since Report refreshes `products_` and runs the game's code in the middle
        // of the loop.
        for (const Product& product : std::vector(products_)) {
            if (accounts_[product.id].unfinished) Report(product);
        }
    });
}

void LocalStorefront::Buy(const Product& product) {
    Later([this, product] { Offer(product); });
}

bool LocalStorefront::IsSubscribed(const Product& product) const {
    const auto found = accounts_.find(product.id);
    // The moment of expiry itself no longer counts as subscribed.
    return found != accounts_.end() && rt::DateTime::Now() < found->second.expires;
}

void LocalStorefront::Later(std::function<void()> answer) { rt::Deliver({*this, std::move(answer)}, conduct.latency); }

void LocalStorefront::Stock(const std::vector<ProductRequest>& requests) {
    for (const Listing& listing : rt::FromJson<std::vector<Listing>>(rt::Json::Load("Store/products")["products"])) {
        shelf_[listing.id] = listing;
    }
    // With nothing saved yet, "{}" gives an empty set of accounts.
    accounts_ =
        rt::ParseJson<decltype(accounts_)>(rt::Preferences::Plain().GetString(kAccountsKey, "{}"), kAccountsKey);

    products_.clear();
    for (const auto& [id, type] : requests) {
        const auto listed = shelf_.find(id);
        // A request that is not on the shelf, or is there under another type, is left out without
        // an error. If none remain, Open reports `kNoProducts`.
        if (listed == shelf_.end() || listed->second.type != type) continue;
        products_.push_back({.id = id, .type = type, .storeId = id, .priceText = listed->second.price});
    }
    RefreshProducts();
}

void LocalStorefront::Offer(const Product& product) {
    if (!shelf_.contains(product.id)) return Refuse(product, PurchaseFailure::kUnknownProduct);

    const Account& account = accounts_[product.id];
    // Already paid for, so it is handed over again without a second payment. This has to come
    // before the check for ownership, which would refuse it.
    if (account.unfinished) return Report(product);
    // A consumable can be bought again and again, a subscription once it has run out, and a
    // non-consumable only while it has no receipt.
    if (IsSubscribed(product) || (product.type == ProductType::kNonConsumable && account.hasReceipt)) {
        return Refuse(product, PurchaseFailure::kAlreadyOwned);
    }
    if (sheetOpen_) return Refuse(product, PurchaseFailure::kBusy);

    const auto answer = [this, product](bool confirmed) {
        sheetOpen_ = false;
        Later([=, this] { confirmed ? TakePayment(product) : Refuse(product, PurchaseFailure::kUserCancelled); });
    };
    // A preset answer takes the same path as the player's, only without a sheet.
    if (conduct.confirms) return answer(*conduct.confirms);
    ShowPurchaseSheet(shelf_.at(product.id), {*this, answer});
    sheetOpen_ = true;
}

void LocalStorefront::TakePayment(const Product& product) {
    if (conduct.payment == Reply::Fail) return Refuse(product, PurchaseFailure::kPaymentDeclined);
    ++payments_;
    // Saved before the game hears of it: closing the game now must not lose what was paid.
    accounts_[product.id].unfinished = true;
    SaveAccounts();
    // With `Stall` the payment stays saved as unfinished, and the next Buy or Open reports it.
    if (conduct.payment == Reply::Succeed) Report(product);
}

void LocalStorefront::Report(const Product& product) {
    if (!customer_) return;
    // The game may look at the receipt while it handles the purchase; one that it leaves pending has none yet.
    Account& account = accounts_[product.id];
    // Kept so that a purchase left pending can be put back as it was, still unfinished.
    const Account before = account;
    // Replaces the whole account: `unfinished` is cleared, and a consumable ends up with no
    // receipt.
    account = {.hasReceipt = product.type != ProductType::kConsumable};
    if (product.type == ProductType::kSubscription) {
        // The days run from this report and not from the payment: a 7-day subscription reported
        // two days late still lasts 7 days.
        account.expires = rt::DateTime::Now() + rt::TimeSpan::FromDays(shelf_.at(product.id).days);
    }
    RefreshProducts();

    // The cleared account is saved only once the game has completed the purchase. If the game
    // closes while handling it, the saved account still says unfinished and the purchase comes
    // back.
    if (customer_->ProcessPurchase(product) == Handling::kComplete) {
        SaveAccounts();
    } else {
        account = before;
        // Takes the receipt off the products again, as the account no longer has it.
        RefreshProducts();
    }
}

void LocalStorefront::Refuse(const Product& product, PurchaseFailure reason) {
    if (customer_) customer_->OnPurchaseFailed(product, reason);
}

void LocalStorefront::SaveAccounts() { rt::Preferences::Plain().SetString(kAccountsKey, rt::DumpJson(accounts_)); }

void LocalStorefront::RefreshProducts() {
    for (Product& product : products_) {
        product.hasReceipt = accounts_[product.id].hasReceipt;
        // Only a non-consumable with a receipt becomes unavailable. A running subscription stays
        // available here, and it is Offer that refuses it.
        product.available = product.type != ProductType::kNonConsumable || !product.hasReceipt;
    }
}

}  // namespace sdk
