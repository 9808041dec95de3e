#pragma once

#include <string>

#include "foundation/services/Service.hpp"
#include "foundation/storage/SavedRecord.hpp"
#include "runtime/core/Signal.hpp"

namespace Tolvane {

class DataManager;

/// The star track's stars and claimed gifts, which start over every twelve hours. Saved as "vip_manager".
class VipDataManager final : public Service {
public:
    static constexpr RegisterService kService{"VipDataManager"};

    static constexpr int ResetHours = 12;
    static constexpr int maxScoreSave = 200;

    /// Raised after every save.
    rt::Signal<> OnVipInfoChanged;
    /// Raised when the track has started over; the reminder of the next time is scheduled from it.
    rt::Signal<> OnReset;

    explicit VipDataManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    /// The claim list as JSON text; "" until one has been built since the last reset.
    const std::string& GetGiftDataSave() const { return data->giftDataSave; }
    void SetGiftDataSave(const std::string& text);
    /// As packed date-time text.
    const std::string& GetLastResetTime() const { return data->lastResetTime; }
    void SetLastResetTime(const std::string& moment);
    int GetScoreSave() const { return data->scoreSave; }
    void SetScoreSave(int stars);

    /// Keeps the stars between 0 and `maxScoreSave`.
    void AddScore(int score);

    /// Negative once a reset is due.
    rt::TimeSpan GetTimeUntilReset() const;
    /// Resets the track if that is due, and answers whether it did.
    bool CheckToResetData();
    void ResetSaveData();

private:
    struct Data {
        std::string giftDataSave;
        std::string lastResetTime;
        int scoreSave = 0;

        void Describe(rt::JsonFields& fields);
    };

    void Load();

    InitializationTask initializationTask;
    SavedRecord<Data> data;
};

}  // namespace Tolvane
