/*
 * Reads the booster packs from a JSON document into a map keyed by pack type. The entries own
 * their strings and numbers, so nothing kept here refers to the document after construction.
 */
#include "engine/strategy/rewards/BoosterPackManager.hpp"

#include "engine/utils/NameTable.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

BoosterType BoosterPack::ElementReward::GetBoosterType() const {
    return rt::ParseEnum<BoosterType>(Reward).value_or(BoosterType::kMinerHarder);
}

// These keys must match the spelling in the JSON table.
void BoosterPack::ElementReward::Describe(rt::JsonFields& fields) { fields("Reward", Reward)("Amount", Amount); }

BoosterPackManager::BoosterPackManager() : BoosterPackManager(rt::Json::Load("Configs/booster_pack_config")) {}

BoosterPackManager::BoosterPackManager(const rt::Json& document) {
    static constexpr Named<BoosterPackType> kTypes[] = {{"first", BoosterPackType::kFirst},
                                                        {"second", BoosterPackType::kSecond}};
    for (const rt::Json& pack : document["booster_packs"].Items()) {
        const BoosterPackType type = RequireKnown(FindNamed(kTypes, pack["type"].AsString()), pack["type"]);
        // If a type occurs twice in the document, the later pack replaces the earlier one.
        packConfig.packRewards[type] = {type, rt::FromJson<std::vector<BoosterPack::ElementReward>>(pack["elements"])};
    }
}

}  // namespace Tolvane::Engine
