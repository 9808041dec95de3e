/*
 * Holds the stars, claim list and last reset moment in one saved record. The setters signal a
 * change, and a reset runs through those same setters before raising its own signal.
 */
#include "foundation/rewards/VipDataManager.hpp"

#include <algorithm>

#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Saturating.hpp"
#include "foundation/utils/Time.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {

void VipDataManager::Data::Describe(rt::JsonFields& fields) {
    fields("giftDataSave", giftDataSave)("lastResetTime", lastResetTime)("scoreSave", scoreSave);
}

VipDataManager::VipDataManager(DataManager& dataManager) : data(dataManager, "vip_manager") {}

rt::Task<bool> VipDataManager::Initialize() {
    return initializationTask.Once([this] { Load(); });
}

void VipDataManager::Load() {
    for (const char* olderKey :
         {"subscription_gift_save", "last_reset_time_subscription_gift", "subscription_gift_score_save"}) {
        rt::Preferences::Plain().Remove(olderKey);
    }
    data.Load();
    RepairSavedMoment(data->lastResetTime, "vip_manager");
    // Saved after the repair, so the record holds the repaired moment. The signal then lets
    // listeners read the loaded values.
    data.Save();
    OnVipInfoChanged();
}

void VipDataManager::SetGiftDataSave(const std::string& text) {
    if (data.Change(&Data::giftDataSave, text)) OnVipInfoChanged();
}

void VipDataManager::SetLastResetTime(const std::string& moment) {
    if (data.Change(&Data::lastResetTime, moment)) OnVipInfoChanged();
}

void VipDataManager::SetScoreSave(int stars) {
    if (data.Change(&Data::scoreSave, stars)) OnVipInfoChanged();
}

void VipDataManager::AddScore(int score) {
    // At 195 stars, adding 10 gives 200, and at 5, adding -8 gives 0. The saturating sum keeps a
    // huge score from overflowing before the clamp.
    SetScoreSave(std::clamp(SaturatingAdd(GetScoreSave(), score), 0, maxScoreSave));
}

rt::TimeSpan VipDataManager::GetTimeUntilReset() const {
    return rt::DateTime::FromPackedText(GetLastResetTime()) + rt::TimeSpan::FromHours(ResetHours) - rt::DateTime::Now();
}

bool VipDataManager::CheckToResetData() {
    // Exactly zero time left is not yet due.
    if (GetTimeUntilReset() >= rt::TimeSpan()) return false;
    ResetSaveData();
    return true;
}

void VipDataManager::ResetSaveData() {
    SetGiftDataSave("");
    SetLastResetTime(rt::DateTime::Now().ToPackedText());
    SetScoreSave(0);
    // Raised last, so listeners find the new moment and zero stars, while `OnVipInfoChanged` can
    // fire between the steps above.
    OnReset();
}

}  // namespace Tolvane
