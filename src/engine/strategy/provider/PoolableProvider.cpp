/*
 * Fetches projectiles from the pool manager of the given world and signs them up for the shooter's
 * side. Balance values are ignored, so the creator may be null.
 */
#include "engine/strategy/provider/PoolableProvider.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/IPoolManager.hpp"

namespace Tolvane::Engine {

Entity* PoolableProvider::CreateInstance(IEntityManager* manager, FactionType factionType,
                                         const IEntityCreator* entityCreator) {
    if (!manager) return nullptr;
    Entity& projectile = manager->PoolManager->Instantiate(prefab);
    SetDefaultConfig(factionType, projectile, entityCreator);
    return &projectile;
}

// Projectiles are enlisted as non-receivers, which keeps them from being ranked as targets
// themselves.
void PoolableProvider::SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator*) {
    if (auto* faction = entity.Find<FactionComponent>()) faction->Enlist(factionType, ReceiverType::kNotReceiver);
}

}  // namespace Tolvane::Engine
