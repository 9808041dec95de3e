#pragma once

#include "engine/components/EntityComponent.hpp"

namespace rt {
class Body;
}

namespace Tolvane::Engine {

/// Reports the contacts of a living entity with other living entities to the world.
class CollisionDetector final : public EntityComponent {
public:
    // Empty while the entity is not registered. Bodies pass through each other, so every contact is an overlap.
    rt::Callback<void(Entity& entity, Entity& other, rt::Vec2 point)> triggerEnteredCallback;
    rt::Callback<void(Entity& entity, Entity& other)> triggerExitedCallback;

    void OnWake() override;

private:
    void OnContactBegan(const rt::Body& other) const;
    void OnContactEnded(const rt::Body& other) const;
    Entity* FindLivingPartner(const rt::Body& other) const;

    rt::Ref<rt::Body> myCollider;
};

}  // namespace Tolvane::Engine
