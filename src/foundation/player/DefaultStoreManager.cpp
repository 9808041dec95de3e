#include "foundation/player/DefaultStoreManager.hpp"

#include "foundation/config/ConfigManager.hpp"
#include "foundation/storage/DataManager.hpp"
#include "runtime/core/Fault.hpp"

namespace Tolvane {
namespace {

constexpr int kLastCountedSession = 1000;

}  // namespace

void DefaultStoreManager::Data::Describe(rt::JsonFields& fields) {
    fields("Coins", Coins)("Gems", Gems)("NoAds", NoAds)("Session", Session);
    fields("IsHadRating", IsHadRating)("IsHadLike", IsHadLike);
}

DefaultStoreManager::DefaultStoreManager(DataManager& dataManager, ConfigManager& configManager)
    : configManager(configManager), data(dataManager, "store_manager") {}

rt::Task<bool> DefaultStoreManager::Initialize() {
    return initializationTask.Once([this] { Load(); });
}

void DefaultStoreManager::Load() {
    OnGemsChangeCallback = {};
    OnCoinsChangeCallback = {};

    iapConfig = IAPConfig::Read(configManager.GetDocument(ConfigKey::IapConfig));
    MaxCoins = iapConfig.EntityShops.at(ShopType::kCoins).Elements.back().Amount;
    MaxGems = iapConfig.EntityShops.at(ShopType::kGems).Elements.back().Amount;

    if (const bool firstRun = data.Load(); firstRun) {
        data->Coins = configManager.GetIntFromKeyConfig(ConfigKey::GeneralConfig, "begin_coins");
        data->Gems = configManager.GetIntFromKeyConfig(ConfigKey::GeneralConfig, "begin_gems");
        // A wallet that was saved and can no longer be read belongs to a player who has started before. Counting
        // this start as the first would send a player well into the campaign back into the tutorial battle and
        // report a first start that was none, so it counts as the second.
        if (data.WasUnreadable()) data->Session = 1;
    }
    if (data->Session < kLastCountedSession) ++data->Session;
    data.Save();
}

void DefaultStoreManager::SetAmount(int& amount, int value, int maxRise, const Listeners& listeners) {
    if (std::int64_t{value} - amount > maxRise || value == amount) return;
    amount = value;
    for (const AmountListener& listener : listeners) {
        // A label that fails must not keep the amount from being saved.
        rt::Contain(listener.GetOwner(), [&] { listener(amount); });
    }
    data.Save();
}

const ElementShop& DefaultStoreManager::GetGemsPackage(int index) const {
    return iapConfig.Get(ShopType::kGems, index);
}

const ElementShop& DefaultStoreManager::GetBundlePackage(int index) const {
    return iapConfig.Get(ShopType::kBundles, index);
}

const ElementShop& DefaultStoreManager::GetSubscriptionPackage(int index) const {
    return iapConfig.Get(ShopType::kSubscriptions, index);
}

const ElementShop& DefaultStoreManager::GetCoinsPackage(int index) const {
    return iapConfig.Get(ShopType::kCoins, index);
}

std::optional<ElementShop> DefaultStoreManager::TryGetBundlePackage(int index) const {
    const ElementShop* bundle = iapConfig.Find(ShopType::kBundles, index);
    return bundle ? std::optional(*bundle) : std::nullopt;
}

void DefaultStoreManager::SetOnGemChanged(StoreDialog dialog, AmountListener listener) {
    OnGemsChangeCallback.at(static_cast<std::size_t>(dialog)) = std::move(listener);
}

void DefaultStoreManager::SetOnCoinsChanged(StoreDialog dialog, AmountListener listener) {
    OnCoinsChangeCallback.at(static_cast<std::size_t>(dialog)) = std::move(listener);
}

}  // namespace Tolvane
