/*
 * Keeps the wallet, the lasting flags and the launch counter in one saved record, next to the
 * purchase catalogue read from the configuration. Initialize runs Load, which reads the catalogue
 * first and the wallet after it. Both currencies then change through SetAmount, which checks the
 * rise, tells the listeners and saves.
 */
#pragma once

#include <array>

#include "foundation/player/StoreManager.hpp"
#include "foundation/storage/SavedRecord.hpp"

namespace Tolvane {

class ConfigManager;
class DataManager;

/// The wallet, saved as "store_manager".
class DefaultStoreManager final : public StoreManager {
public:
    DefaultStoreManager(DataManager& dataManager, ConfigManager& configManager);

    rt::Task<bool> Initialize() override;

    int GetCoins() const override { return data->Coins; }
    void SetCoins(int coins) override { SetAmount(data->Coins, coins, MaxCoins, OnCoinsChangeCallback); }
    int GetGems() const override { return data->Gems; }
    void SetGems(int gems) override { SetAmount(data->Gems, gems, MaxGems, OnGemsChangeCallback); }

    bool GetNoAds() const override { return data->NoAds; }
    void SetNoAds(bool owned) override { data.Change(&Data::NoAds, owned); }
    bool GetIsHadRating() const override { return data->IsHadRating; }
    void SetIsHadRating(bool rated) override { data.Change(&Data::IsHadRating, rated); }
    bool GetIsHadLike() const override { return data->IsHadLike; }
    void SetIsHadLike(bool liked) override { data.Change(&Data::IsHadLike, liked); }
    int GetSession() const override { return data->Session; }

    const ElementShop& GetGemsPackage(int index) const override;
    const ElementShop& GetBundlePackage(int index) const override;
    const ElementShop& GetSubscriptionPackage(int index) const override;
    const ElementShop& GetCoinsPackage(int index) const override;
    // Returns a copy, or nothing for a missing position, where the getters above throw and return
    // references into iapConfig.
    std::optional<ElementShop> TryGetBundlePackage(int index) const override;

    void SetOnGemChanged(StoreDialog dialog, AmountListener listener) override;
    void SetOnCoinsChanged(StoreDialog dialog, AmountListener listener) override;
    void RemoveOnGemsChanged(StoreDialog dialog) override { SetOnGemChanged(dialog, nullptr); }
    void RemoveOnCoinsChanged(StoreDialog dialog) override { SetOnCoinsChanged(dialog, nullptr); }

private:
    struct Data {
        int Coins = 0;
        int Gems = 0;
        bool NoAds = false;
        // Load raises it once per start: a new player goes from 0 to 1, and it stops at 1000.
        int Session = 0;
        bool IsHadRating = false;
        bool IsHadLike = false;

        void Describe(rt::JsonFields& fields);
    };

    /// One for each `StoreDialog`.
    using Listeners = std::array<AmountListener, static_cast<std::size_t>(StoreDialog::kDialogEmpire) + 1>;

    // Empties the listener slots, so listeners have to be registered after Initialize. The
    // configuration must be readable by then, as the catalogue, the limits and a new player's
    // starting amounts come from it. Those starting amounts are written directly, without the rise
    // limit.
    void Load();
    // The amount must be a field of data, because the save at the end writes that record. With a
    // maxRise of 500 and 200 owned, 700 is accepted and 701 ignored; a fall of any size passes.
    // The difference is taken in 64 bits so that it cannot overflow. An unchanged value neither
    // calls listeners nor saves.
    void SetAmount(int& amount, int value, int maxRise, const Listeners& listeners);

    ConfigManager& configManager;
    InitializationTask initializationTask;
    SavedRecord<Data> data;
    // Indexed by the value of StoreDialog. The setters use at, so a dialog added after
    // kDialogEmpire throws until the size of Listeners follows the new last one.
    Listeners OnGemsChangeCallback;
    Listeners OnCoinsChangeCallback;
    // Taken from the last package of each shop, whatever its size relative to the others. While
    // these are 0, before Load, each rise is ignored.
    int MaxGems = 0;
    int MaxCoins = 0;
    IAPConfig iapConfig;
};

}  // namespace Tolvane
