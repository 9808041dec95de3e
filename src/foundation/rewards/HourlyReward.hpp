#pragma once

#include <string>
#include <vector>

#include "foundation/Enums.hpp"
#include "runtime/text/DateTime.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane {

enum class RewardType { kGold, kGem, kBooster };
rt::NameList NamesOf(RewardType);

/// An amount, and its chance in percent.
struct RandomAmountInfo {
    int amount = 0;
    float percent = 0;

    void Describe(rt::JsonFields& fields);
};

/// A booster, and its chance in percent.
struct RandomBoosterInfo {
    BoosterType type = BoosterType::kMinerHarder;
    float percent = 0;

    void Describe(rt::JsonFields& fields);
};

/// What one gift of the hourly track can hold.
struct HourlyRewardInfo {
    std::string description;
    /// A picture's path.
    std::string icon;
    std::vector<RandomAmountInfo> randomAmountInfo;
    std::vector<RandomBoosterInfo> randomBoosterInfo;
    int amountFixed = 0;
    RewardType type = RewardType::kGold;
    /// Its position in the track.
    int index = 0;

    void Describe(rt::JsonFields& fields);
};

/// How far the player is with one gift.
struct HourlyRewardSaveData {
    enum class State { kReady, kNotReady, kCounting, kClaimed };

    State state = State::kNotReady;
    rt::DateTime startTime;
    rt::DateTime endTime;
    int index = 0;
    /// The wait, in minutes.
    float time = 0;

    /// Begins the configured wait.
    void SetStartTime(rt::DateTime now);
    /// Whether it is counting and its wait is over.
    bool CanGetReward() const;

    void Describe(rt::JsonFields& fields);
};

rt::NameList NamesOf(HourlyRewardSaveData::State);

}  // namespace Tolvane
