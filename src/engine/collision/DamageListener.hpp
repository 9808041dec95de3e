#pragma once

#include "engine/collision/ICollisionListener.hpp"

namespace Tolvane::Engine {

/// Lets an arrow or a beam strike what it touches of the other side.
class DamageListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2 position, IEntityManager& manager) override;
    void OnCollisionExited(Entity&, Entity&, IEntityManager&) override {}
};

}  // namespace Tolvane::Engine
