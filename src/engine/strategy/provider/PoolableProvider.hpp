/*
 * Declares the provider for pooled projectiles, which loads its template once and asks the pool
 * for an instance at each call.
 */
#pragma once

#include <string_view>

#include "engine/strategy/provider/IProvider.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// Takes projectiles of one template from the world's pools.
class PoolableProvider final : public IProvider {
public:
    // Loading happens here, so later shots do not read the path again.
    explicit PoolableProvider(std::string_view path) : prefab(rt::LoadTemplate(path)) {}

    Entity* CreateInstance(IEntityManager* manager, FactionType factionType,
                           const IEntityCreator* entityCreator) override;
    void SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) override;

private:
    // The same template is handed to the pool on every call.
    rt::Template prefab;
};

}  // namespace Tolvane::Engine
