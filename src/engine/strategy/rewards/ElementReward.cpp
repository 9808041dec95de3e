/*
 * Translates a reward's name into its type and booster, and ties its fields to their JSON keys.
 */
#include "engine/strategy/rewards/ElementReward.hpp"

#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

// Whatever is neither "gold" nor "gem" counts as a booster, misspelled names included.
RewardType ElementReward::GetRewardType() const {
    if (Reward == "gold") return RewardType::kGold;
    return Reward == "gem" ? RewardType::kGem : RewardType::kBooster;
}

BoosterType ElementReward::GetBoosterType() const {
    return rt::ParseEnum<BoosterType>(Reward).value_or(BoosterType::kMinerHarder);
}

void ElementReward::Describe(rt::JsonFields& fields) { fields("Reward", Reward)("Amount", Amount); }

}  // namespace Tolvane::Engine
