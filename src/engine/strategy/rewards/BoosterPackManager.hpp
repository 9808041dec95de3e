#pragma once

#include <map>
#include <vector>

#include "engine/strategy/rewards/ElementReward.hpp"

namespace Tolvane::Engine {

enum class BoosterPackType { kFirst, kSecond };

struct EntityBoosterPack {
    BoosterPackType Type = BoosterPackType::kFirst;
    std::vector<ElementReward> Elements;
};

/// What the two packs of the starter offer hold.
class BoosterPackManager {
public:
    BoosterPackManager() { Init(); }

    /// Throws for a pack that the table lacks.
    const EntityBoosterPack& GetPackReward(BoosterPackType type) const { return packConfig.packRewards.at(type); }

private:
    struct PackConfig {
        std::map<BoosterPackType, EntityBoosterPack> packRewards;
    };

    void Init();

    PackConfig packConfig;
};

}  // namespace Tolvane::Engine
