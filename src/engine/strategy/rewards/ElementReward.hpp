#pragma once

#include <string>

#include "foundation/Enums.hpp"
#include "foundation/rewards/HourlyReward.hpp"

namespace Tolvane::Engine {

/// One item of a booster pack or of the subscription track.
struct ElementReward {
    /// A booster's name; on the subscription track also "gold" or "gem".
    std::string Reward;
    int Amount = 0;

    RewardType GetRewardType() const;
    /// `BoosterType::kMinerHarder` when `Reward` names no booster.
    BoosterType GetBoosterType() const;

    void Describe(rt::JsonFields& fields);
};

}  // namespace Tolvane::Engine
