/*
 * Takes a component off the world's list on destruction, if it is listed and its entity still
 * registered.
 */
#include "engine/components/EntityComponent.hpp"

#include "engine/manager/IEntityManager.hpp"

namespace Tolvane::Engine {

void EntityComponent::OnDestroy() {
    if (Index != kUnlisted && GetEntityManager()) GetEntityManager()->RemoveComponent(*this);
}

}  // namespace Tolvane::Engine
