/*
 * Keeps two ad counters and their reset moments in one saved record. Loading repairs the moments,
 * and each counter's setter calls its listener only when `Change` reports true.
 */
#include "foundation/rewards/FreeDataManager.hpp"

#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Time.hpp"

namespace Tolvane {

void FreeDataManager::Data::Describe(rt::JsonFields& fields) {
    fields("FreeGemsAds", FreeGemsAds)("LastGemsAdsResetTime", LastGemsAdsResetTime);
    fields("FreeCoinsAds", FreeCoinsAds)("LastCoinsAdsResetTime", LastCoinsAdsResetTime);
}

FreeDataManager::FreeDataManager(DataManager& dataManager) : data(dataManager, "free_manager") {}

rt::Task<bool> FreeDataManager::Initialize() {
    return initializationTask.Once([this] {
        data.Load();
        bool isDamaged = false;
        for (std::string* moment : {&data->LastGemsAdsResetTime, &data->LastCoinsAdsResetTime}) {
            // `|=` evaluates its right side even when the flag is already set, so damage in the
            // first moment does not leave the second unrepaired.
            isDamaged |= RepairSavedMoment(*moment, "free_manager");
        }
        if (isDamaged) data.Save();
    });
}

void FreeDataManager::SetFreeGemsAds(int count) {
    if (data.Change(&Data::FreeGemsAds, count)) OnFreeGemsAdsChanged();
}

void FreeDataManager::SetFreeCoinsAds(int count) {
    if (data.Change(&Data::FreeCoinsAds, count)) OnFreeCoinsAdsChanged();
}

}  // namespace Tolvane
