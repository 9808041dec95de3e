#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Enums.hpp"
#include "foundation/rewards/HourlyReward.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane::Engine {

enum class SubscriptionType { kNormal, kVip };

namespace Subscription {

/// A gift of the star track: coins, gems or boosters.
struct ElementReward {
    /// "gold", "gem" or a booster's name.
    std::string Reward;
    int Amount = 0;

    RewardType GetRewardType() const;
    /// `BoosterType::kMinerHarder` when `Reward` names no booster.
    BoosterType GetBoosterType() const;

    void Describe(rt::JsonFields& fields);
};

}  // namespace Subscription

/// One row of the star track: a gift for each check point.
struct VipReward {
    SubscriptionType Type = SubscriptionType::kNormal;
    std::vector<Subscription::ElementReward> Elements;
};

/// The gifts of the star track.
class DefaultVipManager {
public:
    DefaultVipManager() { Init(); }

    /// Throws for a row that the table lacks.
    const VipReward& GetVipReward(SubscriptionType type) const { return vipConfig.vipRewards.at(type); }

private:
    struct VipConfig {
        std::map<SubscriptionType, VipReward> vipRewards;
    };

    void Init();

    VipConfig vipConfig;
};

}  // namespace Tolvane::Engine
