#include "foundation/rewards/HourlyDataManager.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/services/ServiceLocator.hpp"
#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Time.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {
namespace {

using State = HourlyRewardSaveData::State;

constexpr double kRenewAfterHours = 8;
constexpr std::string_view kKey = "hourly_manager";

}  // namespace

void HourlyDataManager::Data::Describe(rt::JsonFields& fields) {
    fields("saveDataKey", saveDataKey)("lastResetTimeKey", lastResetTimeKey);
}

HourlyDataManager::HourlyDataManager()
    : HourlyDataManager(rt::FromJson<std::vector<HourlyRewardInfo>>(rt::Json::Load("Configs/hourly_gifts")["gifts"])) {}

HourlyDataManager::HourlyDataManager(std::vector<HourlyRewardInfo> gifts) : rewardInfos(std::move(gifts)) {
    if (rewardInfos.empty()) rt::log::Warning("[Hourly] The configuration holds no hourly gifts, so none is offered");
    for (int index = 0; HourlyRewardInfo & gift : rewardInfos) gift.index = index++;
}

void HourlyDataManager::OnStart() {
    ServiceLocator::AddActionRunOnInitCompleted({*this, &HourlyDataManager::LateInit});
}

void HourlyDataManager::LateInit() {
    ServiceLocator::Register(*this);
    Initialize();
}

rt::Task<bool> HourlyDataManager::Initialize() {
    return initializationTask.Once([this] {
        for (const char* olderKey : {"hourly_gift_saved", "last_reset_time_hourly_gift"}) {
            rt::Preferences::Plain().Remove(olderKey);
        }
        data.emplace(ServiceLocator::Resolve<DataManager>(), kKey);
        data->Load();
        // Without a moment the track is renewed when it is first shown.
        std::string& lastReset = (*data)->lastResetTimeKey;
        if (!lastReset.empty()) RepairSavedMoment(lastReset, kKey);
        data->Save();
    });
}

void HourlyDataManager::GetDataFromSaved() {
    if (IsRenewalDue()) ResetSaveData();

    rewardSaveDatas = rt::ParseSavedPart<std::vector<HourlyRewardSaveData>>(GetSaveDataKey(), kKey);
    const bool startsAfresh = rewardSaveDatas.empty();
    FitEntriesToGifts();
    if (startsAfresh && !rewardSaveDatas.empty()) {
        rewardSaveDatas.front().state = State::kReady;
        SaveCurrentSaveData();
    }
}

void HourlyDataManager::ResetSaveData() {
    SetSaveDataKey("");
    rewardSaveDatas.clear();
    FitEntriesToGifts();
    SetLastResetTimeKey(rt::DateTime::Now().ToPackedText());
}

void HourlyDataManager::SaveCurrentSaveData() { SetSaveDataKey(rt::DumpJson(rewardSaveDatas)); }

bool HourlyDataManager::HasReadyReward() const {
    return std::ranges::any_of(rewardSaveDatas, [](const HourlyRewardSaveData& entry) {
        return entry.state == State::kReady || entry.CanGetReward();
    });
}

void HourlyDataManager::Claim(int index) {
    rewardSaveDatas.at(index).state = State::kClaimed;
    if (index + 1 >= std::ssize(rewardInfos)) return;

    HourlyRewardSaveData& next = rewardSaveDatas.at(index + 1);
    next.state = State::kCounting;
    next.SetStartTime(rt::DateTime::Now());
}

bool HourlyDataManager::IsRenewalDue() const {
    if (GetLastResetTimeKey().empty()) return true;
    // Either way: a renewal saved while the clock ran far ahead would otherwise hold the track back until the clock
    // came round to it again, which after a clock put right can be years. Going forward renews it all the same.
    const double hours = (rt::DateTime::Now() - rt::DateTime::FromPackedText(GetLastResetTimeKey())).TotalHours();
    return std::abs(hours) > kRenewAfterHours;
}

/// Also covers a track that was saved when the game had another number of gifts.
void HourlyDataManager::FitEntriesToGifts() {
    rewardSaveDatas.resize(rewardInfos.size());
    for (int index = 0; HourlyRewardSaveData & entry : rewardSaveDatas) entry.index = index++;
}

}  // namespace Tolvane
