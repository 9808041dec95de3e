/*
 * Maps the game's items to store products and forwards prices, purchases and restores to the
 * framework's store manager. One catalogue feeds both the product list given to that manager on
 * construction and the later lookups by item. Until Initialize has finished, prices are empty,
 * purchases and restores are refused, and no subscription is reported.
 */
#include "monetisation/purchases/DefaultIapManager.hpp"

#include "framework/purchases/DefaultStorePurchaseManager.hpp"

namespace Tolvane {
namespace {

using sdk::ProductType;

constexpr float kStartTimeOutSeconds = 2;

struct CatalogueEntry {
    IapItem item;
    const char* productId;
    ProductType type;
    float usd;
};

// A new row both registers the product with the store and makes its item purchasable. kFreeGemAds
// has no row, so its lookup falls through to the empty id.
constexpr CatalogueEntry kCatalogue[] = {
    {IapItem::kNoAds, "com.kolbrin.tolvane4.noads", ProductType::kNonConsumable, 5},
    {IapItem::kGem1, "com.kolbrin.tolvane4.gems", ProductType::kConsumable, 1},
    {IapItem::kGem2, "com.kolbrin.tolvane4.gems2", ProductType::kConsumable, 2},
    {IapItem::kGem3, "com.kolbrin.tolvane4.gems3", ProductType::kConsumable, 10},
    {IapItem::kGem4, "com.kolbrin.tolvane4.gems4", ProductType::kConsumable, 20},
    {IapItem::kGem5, "com.kolbrin.tolvane4.gems5", ProductType::kConsumable, 100},
    {IapItem::kBundle1, "com.kolbrin.tolvane4.bundle_pack_1", ProductType::kConsumable, 0.3f},
    {IapItem::kBundle2, "com.kolbrin.tolvane4.bundle_pack_2", ProductType::kConsumable, 1},
    {IapItem::kSubscription_Weekly, "com.kolbrin.tolvane4.vip_weekly", ProductType::kSubscription, 2},
};

std::vector<Kolbrin::IapData> ListProducts() {
    std::vector<Kolbrin::IapData> products;
    for (const CatalogueEntry& entry : kCatalogue) products.push_back({entry.productId, entry.type, entry.usd});
    return products;
}

}  // namespace

DefaultIapManager::DefaultIapManager(Kolbrin::IAnalyticsManager& analytics)
    : _storePurchaseManager(std::make_unique<Kolbrin::DefaultStorePurchaseManager>(analytics, ListProducts())) {}

// Defined here because the header only declares the store manager's type, and the unique_ptr needs
// the complete type to delete it.
DefaultIapManager::~DefaultIapManager() = default;

std::string DefaultIapManager::GetProductId(IapItem item) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.item == item) return entry.productId;
    }
    return {};
}

rt::Task<bool> DefaultIapManager::Initialize() {
    // The first call starts the store and keeps the task; later calls get the same task, so the
    // store is started only once.
    if (!_initializationTask.IsValid()) _initializationTask = StartStore();
    return _initializationTask;
}

rt::Task<bool> DefaultIapManager::StartStore() {
    co_await _storePurchaseManager->Initialize(kStartTimeOutSeconds);
    // Set once the wait is over, even if it ended by timing out, so it means that the store may be
    // asked and not that it has answered.
    _initialized = true;
    co_return true;
}

std::string DefaultIapManager::GetItemPrice(IapItem item) const {
    return _initialized ? _storePurchaseManager->GetPrice(GetProductId(item)) : "";
}

rt::Task<PurchasingError> DefaultIapManager::Purchase(IapItem item) {
    // Refused without asking the store, and told apart from a purchase that was tried and not
    // paid, which gives kCancelled.
    if (!_initialized) co_return PurchasingError::kUnknown;
    const bool paid = co_await _storePurchaseManager->Purchase(GetProductId(item));
    co_return paid ? PurchasingError::kSuccess : PurchasingError::kCancelled;
}

rt::Task<bool> DefaultIapManager::RestoreTransactions() {
    return _initialized ? _storePurchaseManager->Restore() : rt::CompletedTask(false);
}

void DefaultIapManager::HasSubscription(const rt::Callback<void(bool)>& callBack) const {
    // The flag is tested first because HasReceipt asks the store without checking it.
    callBack(_initialized && HasReceipt(IapItem::kSubscription_Weekly));
}

bool DefaultIapManager::HasReceipt(IapItem item) const {
    return _storePurchaseManager->IsPurchased(GetProductId(item));
}

}  // namespace Tolvane
