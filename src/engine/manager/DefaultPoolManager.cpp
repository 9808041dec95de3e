/*
 * Hands out entities from pools, and takes them back or destroys them. The first use of a pooled
 * template makes a copy to read its PoolId; later uses go straight to the pool found then.
 * Instantiate marks what came from a pool, and Destroy relies on that mark.
 */
#include "engine/manager/DefaultPoolManager.hpp"

#include "engine/components/Poolable.hpp"
#include "engine/utils/ComponentPool.hpp"

namespace Tolvane::Engine {

DefaultPoolManager::DefaultPoolManager(rt::Node& home) : home_(home) {}

Entity& DefaultPoolManager::Instantiate(const rt::Template& recipe) {
    auto known = poolOfTemplate_.find(recipe.name);
    if (known == poolOfTemplate_.end()) {
        auto& copy = rt::Instantiate<Entity>(recipe, &*home_);
        const auto* poolable = copy.Find<Poolable>();
        // Not remembered, so an unpooled template comes this way each time.
        if (!poolable) return copy;

        auto& pool = pools[poolable->PoolId];
        // Another template has already set up this pool, so the copy is surplus.
        if (pool) {
            copy.GetNode().SetActive(false);
            copy.GetNode().Destroy();
        } else {
            auto newPool = std::make_unique<ComponentPool<Entity>>(recipe, *home_);
            newPool->Adopt(copy);
            pool = std::move(newPool);
        }
        known = poolOfTemplate_.emplace(recipe.name, pool.get()).first;
    }

    Entity& instance = known->second->Instantiate();
    instance.Get<Poolable>().InstantiatedFromPool = true;
    instance.Resurrect();
    return instance;
}

void DefaultPoolManager::Destroy(Entity& instance) {
    const auto* poolable = instance.Find<Poolable>();
    if (poolable && poolable->InstantiatedFromPool) {
        pools.at(poolable->PoolId)->Destroy(instance);
    } else {
        instance.GetNode().Destroy();
    }
}

}  // namespace Tolvane::Engine
