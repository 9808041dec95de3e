#pragma once

#include "engine/collision/ICollisionListener.hpp"

namespace Tolvane::Engine {

/// Stops a tower bowman who has walked home to the rear area.
class TowerListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2 position, IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace Tolvane::Engine
