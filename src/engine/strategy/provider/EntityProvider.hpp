#pragma once

#include "engine/strategy/provider/IProvider.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// Makes the units of one type from their template, and gives them their balance values.
class EntityProvider final : public IProvider {
public:
    /// The side decides between the base and the Roman template.
    explicit EntityProvider(EntityType type, bool isEnemy = false);

    /// Null for a type without a template. The caller gives the unit its parent and its place.
    Entity* CreateInstance(IEntityManager* manager, FactionType factionType,
                           const IEntityCreator* entityCreator) override;
    void SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) override;

private:
    rt::Template prefab;
    EntityType entityType;
};

}  // namespace Tolvane::Engine
