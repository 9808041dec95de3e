#pragma once

#include <map>
#include <vector>

#include "engine/strategy/rewards/ElementReward.hpp"

namespace Tolvane::Engine {

enum class SubscriptionType { kNormal, kVip };

/// One row of the star track: a gift for each check point.
struct VipReward {
    SubscriptionType Type = SubscriptionType::kNormal;
    std::vector<ElementReward> Elements;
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
