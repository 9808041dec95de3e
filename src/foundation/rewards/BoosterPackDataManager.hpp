#pragma once

#include <string>

#include "foundation/services/Service.hpp"
#include "foundation/storage/SavedRecord.hpp"

namespace Tolvane {

class DataManager;

/// The starter-pack offer, saved as "booster_pack_manager".
class BoosterPackDataManager final : public Service {
public:
    static constexpr RegisterService kService{"BoosterPackDataManager"};
    /// The length of the offer's window.
    static constexpr int ResetHours = 48;

    explicit BoosterPackDataManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    /// When the window began, as packed date-time text.
    const std::string& GetStartTime() const { return data->startTime; }
    void SetStartTime(const std::string& moment) { data.Change(&Data::startTime, moment); }
    void ResetStartTime();
    /// When the window closes.
    rt::DateTime GetEndTime() const;

    bool GetBoughtFirst() const { return data->boughtFirst; }
    void SetBoughtFirst(bool bought) { data.Change(&Data::boughtFirst, bought); }
    bool GetBoughtSecond() const { return data->boughtSecond; }
    void SetBoughtSecond(bool bought) { data.Change(&Data::boughtSecond, bought); }
    bool GetExpired() const { return data->expired; }
    void SetExpired(bool expired) { data.Change(&Data::expired, expired); }

    /// Whether the offer is over for good. If it is not, a window that has run out begins again.
    bool HasBoughtOrExpired();

private:
    struct Data {
        std::string startTime;
        bool boughtFirst = false;
        bool boughtSecond = false;
        bool expired = false;

        void Describe(rt::JsonFields& fields);
    };

    InitializationTask initializationTask;
    SavedRecord<Data> data;
};

}  // namespace Tolvane
