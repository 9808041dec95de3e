#pragma once

#include <string>

#include "foundation/services/Service.hpp"
#include "foundation/storage/SavedRecord.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane {

class DataManager;

/// How many ads were watched for free gems and coins since each counter's last reset, saved as "free_manager".
/// The shop cells apply the limits and the reset periods.
class FreeDataManager final : public Service {
public:
    static constexpr RegisterService kService{"FreeDataManager"};

    explicit FreeDataManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    int GetFreeGemsAds() const { return data->FreeGemsAds; }
    void SetFreeGemsAds(int count);
    int GetFreeCoinsAds() const { return data->FreeCoinsAds; }
    void SetFreeCoinsAds(int count);

    // As packed date-time text.
    const std::string& GetLastGemsAdsResetTime() const { return data->LastGemsAdsResetTime; }
    void SetLastGemsAdsResetTime(const std::string& moment) { data.Change(&Data::LastGemsAdsResetTime, moment); }
    const std::string& GetLastCoinsAdsResetTime() const { return data->LastCoinsAdsResetTime; }
    void SetLastCoinsAdsResetTime(const std::string& moment) { data.Change(&Data::LastCoinsAdsResetTime, moment); }

    // Each counter has one listener.
    void SetOnFreeGemsAdsChanged(rt::Action listener) { OnFreeGemsAdsChanged = std::move(listener); }
    void SetOnFreeCoinsAdsChanged(rt::Action listener) { OnFreeCoinsAdsChanged = std::move(listener); }
    void RemoveFreeGemsAdsChanged() { OnFreeGemsAdsChanged = nullptr; }
    void RemoveFreeCoinsAdsChanged() { OnFreeCoinsAdsChanged = nullptr; }

private:
    struct Data {
        int FreeGemsAds = 0;
        std::string LastGemsAdsResetTime;
        int FreeCoinsAds = 0;
        std::string LastCoinsAdsResetTime;

        void Describe(rt::JsonFields& fields);
    };

    InitializationTask initializationTask;
    SavedRecord<Data> data;
    rt::Action OnFreeGemsAdsChanged;
    rt::Action OnFreeCoinsAdsChanged;
};

}  // namespace Tolvane
