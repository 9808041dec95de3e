#pragma once

#include "engine/collision/ICollisionListener.hpp"

namespace Tolvane::Engine {

/// What bases and rear areas do to a soldier who enters or leaves them.
class SoldierListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2 position, IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace Tolvane::Engine
