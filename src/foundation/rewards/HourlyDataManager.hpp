#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/rewards/HourlyReward.hpp"
#include "foundation/services/Service.hpp"
#include "foundation/storage/SavedRecord.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// The track of hourly gifts, saved as "hourly_manager". It registers itself when the start-up ends.
class HourlyDataManager final : public rt::Component, public IService {
public:
    static constexpr RegisterService kService{"HourlyDataManager"};

    /// The live entries, one for each gift. Changes to them last only after `SaveCurrentSaveData`.
    std::vector<HourlyRewardSaveData> rewardSaveDatas;

    /// With the gifts of "Configs/hourly_gifts".
    HourlyDataManager();
    explicit HourlyDataManager(std::vector<HourlyRewardInfo> gifts);

    void OnStart() override;
    /// Loads the record from the registry's data manager.
    rt::Task<bool> Initialize() override;

    const std::vector<HourlyRewardInfo>& GetRewardInfos() const { return rewardInfos; }

    /// The saved entries as JSON text; "" when there are none.
    const std::string& GetSaveDataKey() const { return data.value()->saveDataKey; }
    void SetSaveDataKey(const std::string& text) { data.value().Change(&Data::saveDataKey, text); }
    /// When the track was last renewed, as packed date-time text; "" if never.
    const std::string& GetLastResetTimeKey() const { return data.value()->lastResetTimeKey; }
    void SetLastResetTimeKey(const std::string& moment) { data.value().Change(&Data::lastResetTimeKey, moment); }

    /// Rebuilds the live entries from the record, renewing the track when that is due.
    void GetDataFromSaved();
    /// Forgets the saved entries and leaves every live one not ready.
    void ResetSaveData();
    void SaveCurrentSaveData();

    bool HasReadyReward() const;
    /// Marks a gift as claimed and starts the wait for the next one. It does not save.
    void Claim(int index);

private:
    struct Data {
        std::string saveDataKey;
        std::string lastResetTimeKey;

        void Describe(rt::JsonFields& fields);
    };

    void LateInit();
    bool IsRenewalDue() const;
    void FitEntriesToGifts();

    std::vector<HourlyRewardInfo> rewardInfos;
    InitializationTask initializationTask;
    std::optional<SavedRecord<Data>> data;
};

}  // namespace Tolvane
