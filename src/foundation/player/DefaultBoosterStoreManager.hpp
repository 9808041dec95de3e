/*
 * Keeps a count for each booster type in one saved record and writes the record after each change.
 * Initialize loads it and lifts negative saved counts to 0.
 */
#pragma once

#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/storage/SavedRecord.hpp"

namespace Tolvane {

class DataManager;

/// The owned boosters, saved as "booster_manager".
class DefaultBoosterStoreManager final : public BoosterStoreManager {
public:
    explicit DefaultBoosterStoreManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    int GetBoosterValue(BoosterType type) const override;
    void AddBooster(BoosterType type) override;
    void TakeBooster(BoosterType type) override;
    const std::map<BoosterType, int>& GetBoosters() const override { return data->BoosterList; }

private:
    struct Data {
        // A type taken down to 0 keeps its entry, so whoever walks GetBoosters can meet zeros as
        // well as missing types.
        std::map<BoosterType, int> BoosterList;

        void Describe(rt::JsonFields& fields);
    };

    SavedRecord<Data> data;
    InitializationTask initializationTask;
};

}  // namespace Tolvane
