/*
 * Reads the balance document into one record per unit, plus the mine and the magic minion, and
 * finds a unit's record by its type. `Load` fetches the document, and the `Describe` methods bind
 * its keys to members. A unit's type goes through its own codec, which refuses names that are no
 * unit.
 */
#include "engine/strategy/provider/CreatorConfig.hpp"

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {
namespace {

using enum EntityType;

/// The "type" of a unit record: any `EntityType` that is a unit, by its name.
struct UnitTypeName {
    EntityType type;
};

}  // namespace
}  // namespace Tolvane::Engine

template <>
struct rt::JsonCodec<Tolvane::Engine::UnitTypeName> {
    static Tolvane::Engine::UnitTypeName Read(const Json& json) {
        using Tolvane::EntityType;
        // A name that does not parse becomes `kUnknown`, so the check below covers it too; `kMine`
        // parses but is refused as well.
        const EntityType type = ParseEnum<EntityType>(json.AsString()).value_or(EntityType::kUnknown);
        if (type == EntityType::kUnknown || type == EntityType::kMine) json.Fail("not a unit type: " + json.AsString());
        return {type};
    }
    static Json Write(Tolvane::Engine::UnitTypeName name) { return EnumName(name.type); }
};

namespace Tolvane::Engine {

EntityType EntityCreator::ConvertToEntityType(int index) {
    static constexpr std::array kButtons{kMiner, kSword, kArcher, kSpear, kWizard, kGiant, kCatapult};
    // Button 1 reads element 0, `kMiner`, and button 7 element 6, `kCatapult`. For 0 the unsigned
    // subtraction wraps to the largest value, so `at` throws as it does for 8.
    return kButtons.at(static_cast<std::size_t>(index) - 1);
}

void EntityCreator::Describe(rt::JsonFields& fields) {
    // The local wrapper selects the codec above. It starts from `Type` so that writing gives the
    // current value, and is copied back at the end for reading.
    UnitTypeName name{Type};
    fields.Required("type", name)("health", Health).Required("damage", Damage)("damage_charge", DamageCharge);
    fields("speed_move", SpeedMove)("speed_attack", SpeedAttack)("range", Range)("cost", Cost)("time", Time);
    Type = name.type;
}

void MineCreator::Describe(rt::JsonFields& fields) {
    fields("max_gold", MaxGold)("max_miner", MaxMiner)("bag_gold", BagGold);
    fields("gold_dig", GoldEachDig)("time_dig", TimeForEachDig);
}

void MagicMinion::Describe(rt::JsonFields& fields) { fields("minion", Minion)("delay", Delay); }

CreatorConfig CreatorConfig::Load() {
    return rt::FromJson<CreatorConfig>(ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::EntityCreator));
}

const IEntityCreator* CreatorConfig::GetEntityCreator(EntityType type) const {
    // The result points into this object, so it is valid only while the config lives. The member
    // is chosen by `type` alone, not by the `Type` in its record.
    switch (type) {
        case kMiner:
            return &miner;
        case kSword:
            return &sword;
        case kArcher:
            return &archer;
        case kSpear:
            return &spear;
        case kWizard:
            return &wizard;
        case kGiant:
            return &giant;
        case kStatue:
            return &statue;
        case kArcherTower:
            return &archer_tower;
        case kMinion:
            return &minion;
        case kBoss:
            return &boss;
        case kSpearLegend:
            return &spear_legend;
        case kHealer:
            return &healer;
        case kCatapult:
            return &catapult;
        // The mine's record is a `MineCreator`, not an `IEntityCreator`, so it is reached through
        // `mine` directly.
        case kMine:
        case kUnknown:
            break;
    }
    return nullptr;
}

void CreatorConfig::Describe(rt::JsonFields& fields) {
    fields.Required("statue", statue).Required("miner", miner).Required("sword", sword).Required("archer", archer);
    fields.Required("archer_tower", archer_tower).Required("spear", spear).Required("wizard", wizard);
    fields.Required("giant", giant).Required("minion", minion).Required("boss", boss).Required("healer", healer);
    fields.Required("spear_legend", spear_legend).Required("catapult", catapult);
    fields.Required("mine", mine).Required("magic_minion", magic_minion);
}

}  // namespace Tolvane::Engine
