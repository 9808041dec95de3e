/*
 * Turns a freshly spawned swordsman into a passive target by raising his health limit and removing
 * his behavior component.
 */
#include "battle/RoleTest.hpp"

#include "engine/behavior/HasBehavior.hpp"

namespace Tolvane::Engine {

rt::Ref<Entity> RoleTest::AddTarget(FactionType side, rt::Vec3 position) const {
    Entity& target = Spawn(kSword, side, position);
    target.Get<Health>().MaxHealth = 100'000;
    level->entityManager->RemoveComponent(target.Get<HasBehavior>());
    return target;
}

}  // namespace Tolvane::Engine
