/*
 * Turns the callbacks of the store SDK into one awaitable start and two signals. `Initialize`
 * creates `_initTask` and launches `StartStore`, which connects and then opens the storefront with
 * this object as its customer. The store answers later through the `On...` callbacks, which settle
 * the task and inform the subscribers.
 */
#include "framework/purchases/CustomStoreListener.hpp"

#include "runtime/core/Log.hpp"

namespace Kolbrin {

rt::Task<bool> CustomStoreListener::Initialize(std::vector<IapData> iapData) {
    if (_initTask) return _initTask->GetTask();
    // The task is taken before `StartStore` runs, because a start that fails at once empties
    // `_initTask` through `FailStart`.
    const rt::Task<bool> start = _initTask.emplace().GetTask();
    StartStore(std::move(iapData));
    return start;
}

rt::Task<> CustomStoreListener::StartStore(std::vector<IapData> iapData) {
    try {
        co_await sdk::GetStorefront().Connect("production");
        std::vector<sdk::ProductRequest> products;
        products.reserve(iapData.size());
        for (const IapData& data : iapData) products.push_back({data.ProductId, data.Type});
        // `Open` gives no answer here; success or failure arrives through `OnInitialized` or
        // `OnInitializeFailed`.
        sdk::GetStorefront().Open(*this, std::move(products));
    } catch (const std::exception& error) {
        rt::log::Error("{}", error.what());
        FailStart();
    }
}

void CustomStoreListener::OnInitialized(sdk::Checkout& checkout, sdk::SubscriptionReader& subscriptions) {
    // Raised before the task is settled, so that whoever awaits the start finds the checkout
    // already handed to the subscribers.
    OnInitializeSuccess({checkout, subscriptions});
    if (_initTask) _initTask->SetResult(true);
}

void CustomStoreListener::OnInitializeFailed(sdk::StartFailure reason) {
    rt::log::Error("IAP InitializationFailureReason:{}", rt::EnumName(reason));
    FailStart();
}

sdk::Handling CustomStoreListener::ProcessPurchase(const sdk::Product& product) {
    PurchaseResult result{.productId = product.id, .paid = true};
    OnPurchaseHasResult(result);
    // Handlers receive `result` by reference, and the one that claims it decides this answer.
    return result.claimed ? sdk::Handling::kComplete : sdk::Handling::kPending;
}

void CustomStoreListener::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailure reason) {
    rt::log::Error("IAP Purchase: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeId,
                   rt::EnumName(reason));
    PurchaseResult result{.productId = product.id, .paid = false};
    OnPurchaseHasResult(result);
}

void CustomStoreListener::FailStart() {
    // Cleared first, so that those who were waiting can start again at once.
    if (const auto start = std::exchange(_initTask, std::nullopt)) start->SetResult(false);
}

}  // namespace Kolbrin
