/*
 * Joins the catalogue, the store listener and the purchase controller into the operations a game
 * calls. `Purchase` and `Restore` first await `InitStoreService`, so they also start a store that
 * is not running yet, while `GetPrice` and `IsPurchased` answer at once from what is known. Ids
 * that are not in `_iapData` are refused, even if the store knows them. A payment that succeeds is
 * reported to analytics once.
 */
#include "framework/purchases/DefaultStorePurchaseManager.hpp"

#include <algorithm>

#include "framework/analytics/IAnalyticsManager.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/text/Format.hpp"

namespace Kolbrin {

DefaultStorePurchaseManager::DefaultStorePurchaseManager(IAnalyticsManager& analytics, std::span<const IapData> iapData)
    : _storeListener(std::make_unique<CustomStoreListener>()),
      _purchaseController(std::make_unique<PurchaseController>(*_storeListener)),
      _analytics(analytics) {
    for (const IapData& data : iapData) {
        // Drops the earlier entry before appending, so the later one also takes the later place:
        // A, B, A becomes B, A.
        std::erase_if(_iapData, [&data](const IapData& earlier) { return earlier.ProductId == data.ProductId; });
        _iapData.push_back(data);
    }
}

rt::Task<> DefaultStorePurchaseManager::Initialize(float timeOut) {
    const rt::Task<bool> start = InitStoreService();
    // Whichever ends first ends the wait. The timeout does not cancel `start`, and a later call
    // joins it through the listener.
    co_await rt::WhenAny({start, rt::Wait(timeOut)});
    if (start.IsDone()) start.GetResult();
}

std::string DefaultStorePurchaseManager::GetPrice(std::string_view productId) const {
    const sdk::Product* product = FindData(productId) ? _purchaseController->FindProduct(productId) : nullptr;
    return product ? product->priceText : EmptyPriceStr;
}

bool DefaultStorePurchaseManager::IsPurchased(std::string_view productId) const {
    const IapData* data = FindData(productId);
    if (!data || !_purchaseController->IsInitialized()) return false;
    if (data->Type == sdk::ProductType::kSubscription) return HasBoughtSubscription(productId);
    // Consumables fall through to false, since they are used up and never count as owned.
    return data->Type == sdk::ProductType::kNonConsumable && HasBoughtNonConsumable(productId);
}

rt::Task<bool> DefaultStorePurchaseManager::Purchase(std::string productId) {
    if (!co_await InitStoreService()) co_return false;
    const IapData* data = FindData(productId);
    if (!data) co_return false;

    const rt::Task<bool> purchase = _purchaseController->Purchase(productId);
    // Must be worked out before `tracked_` is overwritten. The controller runs one purchase at a
    // time, so if this one and the tracked one are both unfinished, they are the same. With two
    // quick requests for one product, both yield true but only the first reports revenue. A
    // refused request comes back already done and leaves `tracked_` alone.
    const bool isShared = tracked_.IsValid() && !tracked_.IsDone() && !purchase.IsDone();
    if (!purchase.IsDone()) tracked_ = purchase;

    const bool paid = co_await purchase;
    // A report that fails must not cost the player what was paid for.
    if (paid && !isShared) rt::Contain(*this, [&] { TrackBuyIap(*data); });
    co_return paid;
}

rt::Task<bool> DefaultStorePurchaseManager::Restore() {
    if (!co_await InitStoreService()) co_return false;
    co_return co_await _purchaseController->Restore();
}

rt::Task<bool> DefaultStorePurchaseManager::InitStoreService() {
    // A started store is answered without asking the listener again; otherwise the listener shares
    // or begins a start.
    return _purchaseController->IsInitialized() ? rt::CompletedTask(true) : _storeListener->Initialize(_iapData);
}

const IapData* DefaultStorePurchaseManager::FindData(std::string_view productId) const {
    // The pointer refers into `_iapData`. It stays valid across awaits because the vector changes
    // only in the constructor.
    const auto found = std::ranges::find(_iapData, productId, &IapData::ProductId);
    return found == _iapData.end() ? nullptr : &*found;
}

bool DefaultStorePurchaseManager::HasBoughtNonConsumable(std::string_view productId) const {
    const sdk::Product* product = _purchaseController->FindProduct(productId);
    // A product the store lists but no longer offers counts as bought, even without a receipt.
    return product && (product->hasReceipt || !product->available);
}

bool DefaultStorePurchaseManager::HasBoughtSubscription(std::string_view productId) const {
    // One id can match several store products, and a single running subscription among them is
    // enough. `IsSubscribed` needs a started store, which `IsPurchased` checks beforehand.
    return std::ranges::any_of(_purchaseController->FindProducts(productId), [this](const sdk::Product& product) {
        return product.hasReceipt && _purchaseController->IsSubscribed(product);
    });
}

void DefaultStorePurchaseManager::TrackBuyIap(const IapData& data) {
    // Through its decimal text, so that 0.3 dollars are reported as 0.3.
    const double usd = rt::ParseDouble(rt::FormatValue(data.UsdPrice)).value_or(0);
    // For the id `gems_small` the event is named `conv_buy_iap_gems_small`.
    _analytics.LogIapRevenue(rt::Format(TrackingStrFormat, data.ProductId), data.ProductId, usd);
}

}  // namespace Kolbrin
