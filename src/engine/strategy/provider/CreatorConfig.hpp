#pragma once

#include "engine/strategy/provider/IProvider.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane::Engine {

/// A unit's record in the balance document.
struct EntityCreator : IEntityCreator {
    /// The type that the battle screen's unit button of that number (1 to 7) trains. Throws for any other number.
    static EntityType ConvertToEntityType(int index);

    void Describe(rt::JsonFields& fields);
};

struct MineCreator : IMineCreator {
    void Describe(rt::JsonFields& fields);
};

struct MagicMinion : IMagicMinion {
    void Describe(rt::JsonFields& fields);
};

/// The balance document: the values of every unit before any upgrade.
struct CreatorConfig {
    EntityCreator statue;
    EntityCreator miner;
    EntityCreator sword;
    EntityCreator archer;
    EntityCreator archer_tower;
    EntityCreator spear;
    EntityCreator wizard;
    EntityCreator giant;
    EntityCreator minion;
    EntityCreator boss;
    EntityCreator healer;
    EntityCreator spear_legend;
    EntityCreator catapult;
    MineCreator mine;
    MagicMinion magic_minion;

    /// From the configuration "entity_creator_v2".
    static CreatorConfig Load();

    /// Null for what is no unit.
    const IEntityCreator* GetEntityCreator(EntityType type) const;

    void Describe(rt::JsonFields& fields);
};

}  // namespace Tolvane::Engine
