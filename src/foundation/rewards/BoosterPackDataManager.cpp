/*
 * Tracks the time window of the booster pack offer and which packs were bought. The start time is
 * saved as packed text, and the end is worked out from it on each call. HasBoughtOrExpired is more
 * than a query: it can start a new window and save it.
 */
#include "foundation/rewards/BoosterPackDataManager.hpp"

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Time.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {

void BoosterPackDataManager::Data::Describe(rt::JsonFields& fields) {
    fields("startTime", startTime)("boughtFirst", boughtFirst)("boughtSecond", boughtSecond)("expired", expired);
}

BoosterPackDataManager::BoosterPackDataManager(DataManager& dataManager) : data(dataManager, "booster_pack_manager") {}

rt::Task<bool> BoosterPackDataManager::Initialize() {
    return initializationTask.Once([this] {
        for (const char* olderKey : {"starter_pack_start_time", "start_pack_bought", "start_pack_expired"}) {
            rt::Preferences::Plain().Remove(olderKey);
        }
        data.Load();
        // GetEndTime parses this text later, so it is checked here, before other methods read it.
        if (RepairSavedMoment(data->startTime, "booster_pack_manager")) data.Save();
    });
}

void BoosterPackDataManager::ResetStartTime() { SetStartTime(rt::DateTime::Now().ToPackedText()); }

rt::DateTime BoosterPackDataManager::GetEndTime() const {
    return rt::DateTime::FromPackedText(GetStartTime()) + rt::TimeSpan::FromHours(ResetHours);
}

bool BoosterPackDataManager::HasBoughtOrExpired() {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    const bool hasSecondPack = config.IsOn(ConfigKey::OptionConfig, "second_booster_pack");
    // With the second pack switched off in the options, buying the first is enough.
    const bool boughtAll = GetBoughtFirst() && (GetBoughtSecond() || !hasSecondPack);
    if (boughtAll || GetExpired()) return true;

    // Also a window that starts further ahead than its length, as one started while the clock ran ahead does once
    // the clock is put right: its countdown would show years.
    const rt::DateTime now = rt::DateTime::Now();
    // A start S is kept while the present lies between S - ResetHours and S + ResetHours; outside
    // that, the window restarts now. The answer is still false, because a window that ran out is
    // offered again and only the expired flag ends the offer.
    if (now > GetEndTime() ||
        rt::DateTime::FromPackedText(GetStartTime()) - now > rt::TimeSpan::FromHours(ResetHours)) {
        ResetStartTime();
    }
    return false;
}

}  // namespace Tolvane
