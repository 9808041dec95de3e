/*
 * Keeps the checkout of a started store and matches purchase results to the one request in
 * progress. The constructor subscribes to the listener, whose success signal fills `_controller`
 * and `_extension`. `Purchase` leaves a `Pending` entry behind, and `OnPurchaseHasResult` settles
 * and removes it.
 */
#include "framework/purchases/PurchaseController.hpp"

#include "runtime/core/Log.hpp"

namespace Kolbrin {

PurchaseController::PurchaseController(ICustomStoreListener& listener) {
    listener.OnPurchaseHasResult.Add(*this, &PurchaseController::OnPurchaseHasResult);
    listener.OnInitializeSuccess.Add(*this, &PurchaseController::OnInitializeSuccess);
}

rt::Task<bool> PurchaseController::Purchase(const std::string& productId) {
    if (!_controller) return rt::CompletedTask(false);
    if (_purchaseTask) {
        // The same id joins the running purchase; another id gets false at once and the running
        // one goes on undisturbed.
        return _purchaseTask->productId == productId ? _purchaseTask->outcome.GetTask() : rt::CompletedTask(false);
    }

    const sdk::Product* product = FindProduct(productId);
    if (!product || !product->available) {
        rt::log::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return rt::CompletedTask(false);
    }
    _controller->Buy(*product);
    _purchaseTask = Pending{productId};
    return _purchaseTask->outcome.GetTask();
}

// The pointer refers to the store's own product list, whereas `FindProducts` returns copies.
const sdk::Product* PurchaseController::FindProduct(std::string_view productId) const {
    for (const sdk::Product& product : GetProducts()) {
        if (product.id == productId) return &product;
    }
    return nullptr;
}

std::vector<sdk::Product> PurchaseController::FindProducts(std::string_view productId) const {
    std::vector<sdk::Product> matches;
    for (const sdk::Product& product : GetProducts()) {
        if (product.id == productId) matches.push_back(product);
    }
    return matches;
}

void PurchaseController::OnInitializeSuccess(const InitResult& result) {
    // Without both parts nothing is stored, so `IsInitialized` stays false and `Purchase` goes on
    // refusing.
    if (!result.IsSuccess()) return;
    _controller = result.Controller;
    _extension = result.Extension;
}

void PurchaseController::OnPurchaseHasResult(PurchaseResult& result) {
    // A result nobody here asked for is left unclaimed, and the listener then reports it to the
    // store as pending.
    if (!_purchaseTask || _purchaseTask->productId != result.productId) return;
    result.claimed = true;
    // Taken out before it is settled, so that a waiter that resumes at once can already begin the
    // next purchase.
    std::exchange(_purchaseTask, std::nullopt)->outcome.SetResult(result.paid);
}

std::span<const sdk::Product> PurchaseController::GetProducts() const {
    // Before the start the list is empty, so lookups find nothing instead of failing.
    return _controller ? _controller->GetProducts() : std::span<const sdk::Product>();
}

}  // namespace Kolbrin
