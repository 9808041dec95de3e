/*
 * Maps the hourly gifts to and from JSON and times the wait for each one. A wait is fixed when it
 * starts, and whether it is over is worked out from the clock on each call.
 */
#include "foundation/rewards/HourlyReward.hpp"

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane {

rt::NameList NamesOf(RewardType) {
    // Names stand in the order of the enumerators, so both lists must change together.
    static constexpr std::string_view kNames[] = {"Gold", "Gem", "Booster"};
    return kNames;
}

rt::NameList NamesOf(HourlyRewardSaveData::State) {
    static constexpr std::string_view kNames[] = {"Ready", "NotReady", "Counting", "Claimed"};
    return kNames;
}

void RandomAmountInfo::Describe(rt::JsonFields& fields) {
    fields.Required("amount", amount).Required("percent", percent);
}

void RandomBoosterInfo::Describe(rt::JsonFields& fields) { fields.Required("type", type).Required("percent", percent); }

void HourlyRewardInfo::Describe(rt::JsonFields& fields) {
    fields.Required("description", description).Required("icon", icon).Required("type", type);
    // These may be absent, which leaves empty lists and 0. `index` is not read here:
    // HourlyDataManager numbers the gifts by position.
    fields("randomAmountInfo", randomAmountInfo)("randomBoosterInfo", randomBoosterInfo)("amountFixed", amountFixed);
}

void HourlyRewardSaveData::SetStartTime(rt::DateTime now) {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    time = config.GetFloatFromKeyConfig(ConfigKey::FunctionConfig, "hourly_gift_delay_minute");
    startTime = now;
    // With a configured delay of 30, a wait begun at 10:00 ends at 10:30.
    endTime = now + rt::TimeSpan::FromMinutes(time);
}

// The state stays `kCounting` after the wait ends, until the gift is claimed.
bool HourlyRewardSaveData::CanGetReward() const { return state == State::kCounting && rt::DateTime::Now() >= endTime; }

void HourlyRewardSaveData::Describe(rt::JsonFields& fields) {
    fields("state", state)("startTime", startTime)("endTime", endTime)("index", index)("time", time);
}

}  // namespace Tolvane
