#include "foundation/rewards/FreeDataManager.hpp"

#include "foundation/storage/DataManager.hpp"

namespace Tolvane {

void FreeDataManager::Data::Describe(rt::JsonFields& fields) {
    fields("FreeGemsAds", FreeGemsAds)("LastGemsAdsResetTime", LastGemsAdsResetTime);
    fields("FreeCoinsAds", FreeCoinsAds)("LastCoinsAdsResetTime", LastCoinsAdsResetTime);
}

FreeDataManager::FreeDataManager(DataManager& dataManager) : data(dataManager, "free_manager") {}

rt::Task<bool> FreeDataManager::Initialize() {
    return initializationTask.Once([this] {
        data.Load();
        for (std::string* moment : {&data->LastGemsAdsResetTime, &data->LastCoinsAdsResetTime}) {
            if (moment->empty()) *moment = rt::DateTime::Now().ToPackedText();
        }
    });
}

void FreeDataManager::SetFreeGemsAds(int count) {
    if (data.Change(&Data::FreeGemsAds, count)) OnFreeGemsAdsChanged();
}

void FreeDataManager::SetFreeCoinsAds(int count) {
    if (data.Change(&Data::FreeCoinsAds, count)) OnFreeCoinsAdsChanged();
}

}  // namespace Tolvane
