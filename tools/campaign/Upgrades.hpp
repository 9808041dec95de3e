#pragma once

#include <span>

#include "campaign/Match.hpp"
#include "foundation/Enums.hpp"

namespace campaign {

/// How much a player cares for one skill: twice the weight is worth twice the price.
struct Wish {
    Tolvane::EntityType card;
    int skill;
    float weight;
};

/// Brings a new save to that level. The player has lost one match for every two won, has spent the rest of the coins
/// on the way, and has always kept enough for two more matches.
void BuyUpgrades(int level, std::span<const Wish> wishes);

/// Like `BuyUpgrades`, but the player buys none of the skills given and holds each at the level given instead.
void BuyUpgrades(int level, std::vector<Wish> wishes, std::span<const SkillSetting> fixed);

}  // namespace campaign
