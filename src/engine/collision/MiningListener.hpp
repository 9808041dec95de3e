#pragma once

#include "engine/collision/ICollisionListener.hpp"

namespace Tolvane::Engine {

/// Tells a miner's role of the mines, bases and rear areas that he enters and leaves.
class MiningListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2 position, IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace Tolvane::Engine
