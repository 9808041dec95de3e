#pragma once

#include "runtime/core/Math.hpp"

namespace Tolvane::Engine {

class Entity;
class IEntityManager;

/// A rule for contacts. Each side of a contact that has a detector reports it, with itself as `entity`.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEntered(Entity& entity, Entity& otherEntity, rt::Vec2 position,
                                    IEntityManager& manager) = 0;
    virtual void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) = 0;
};

}  // namespace Tolvane::Engine
