#pragma once

#include "engine/collision/ICollisionListener.hpp"

namespace Tolvane::Engine {

/// Tells a unit that is looking for a fight that it has touched an enemy.
class EncounterListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2 position, IEntityManager& manager) override;
    void OnCollisionExited(Entity&, Entity&, IEntityManager&) override {}
};

}  // namespace Tolvane::Engine
