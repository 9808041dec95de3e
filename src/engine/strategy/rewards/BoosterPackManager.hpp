#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Enums.hpp"

namespace rt {
class Json;
class JsonFields;
}  // namespace rt

namespace Tolvane::Engine {

enum class BoosterPackType { kFirst, kSecond };

namespace BoosterPack {

/// So many boosters of one kind.
struct ElementReward {
    /// A booster's name.
    std::string Reward;
    int Amount = 0;

    /// `BoosterType::kMinerHarder` when `Reward` names no booster.
    BoosterType GetBoosterType() const;

    void Describe(rt::JsonFields& fields);
};

}  // namespace BoosterPack

struct EntityBoosterPack {
    BoosterPackType Type = BoosterPackType::kFirst;
    std::vector<BoosterPack::ElementReward> Elements;
};

/// What the two packs of the starter offer hold.
class BoosterPackManager {
public:
    /// From the table that the game ships.
    BoosterPackManager();
    /// From a document of the same shape.
    explicit BoosterPackManager(const rt::Json& document);

    /// Throws for a pack that the table lacks.
    const EntityBoosterPack& GetPackReward(BoosterPackType type) const { return packConfig.packRewards.at(type); }

private:
    struct PackConfig {
        std::map<BoosterPackType, EntityBoosterPack> packRewards;
    };

    PackConfig packConfig;
};

}  // namespace Tolvane::Engine
