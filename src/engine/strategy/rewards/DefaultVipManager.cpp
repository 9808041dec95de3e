/*
 * Fills the gift rows of the star track from the shared configuration, once, when the manager is
 * constructed. Each gift keeps its name as text, and the getters turn that name into a reward type
 * or a booster when asked.
 */
#include "engine/strategy/rewards/DefaultVipManager.hpp"

#include "engine/utils/NameTable.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

// The comparison is exact, so "Gold" with a capital counts as a booster.
RewardType Subscription::ElementReward::GetRewardType() const {
    if (Reward == "gold") return RewardType::kGold;
    return Reward == "gem" ? RewardType::kGem : RewardType::kBooster;
}

// Call GetRewardType first: this method always answers with a booster, even for a name that is
// none.
BoosterType Subscription::ElementReward::GetBoosterType() const {
    return rt::ParseEnum<BoosterType>(Reward).value_or(BoosterType::kMinerHarder);
}

void Subscription::ElementReward::Describe(rt::JsonFields& fields) { fields("Reward", Reward)("Amount", Amount); }

void DefaultVipManager::Init() {
    static constexpr Named<SubscriptionType> kTypes[] = {{"normal", SubscriptionType::kNormal},
                                                         {"vip", SubscriptionType::kVip}};
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::VipConfig);
    for (const rt::Json& row : document["subscriptions"].Items()) {
        const SubscriptionType type = RequireKnown(FindNamed(kTypes, row["type"].AsString()), row["type"]);
        // A repeated type replaces the row read before it.
        vipConfig.vipRewards[type] = {type, rt::FromJson<std::vector<Subscription::ElementReward>>(row["elements"])};
    }
}

}  // namespace Tolvane::Engine
