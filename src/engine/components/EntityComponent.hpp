#pragma once

#include "engine/entities/Entity.hpp"
#include "runtime/core/Prefetch.hpp"

namespace Tolvane::Engine {

/// The base of every battle component. It works in callbacks that it gives to its entity's `Updater` when it wakes,
/// never in the frame's update.
class EntityComponent : public rt::Component {
public:
    /// Its position in the world's list of its class, for the few classes that the world lists.
    int Index = kUnlisted;

    Entity& GetEntity() const {
        if (!entity_) [[unlikely]]
            entity_ = &GetNode().Get<Entity>();
        return *entity_;
    }

    /// Empty while the entity is not registered.
    const rt::Ref<IEntityManager>& GetEntityManager() const { return GetEntity().EntityManager; }
    rt::Vec3 GetPosition() const { return GetNode().position; }

    bool IsAlive() const { return GetEntity().IsAlive; }
    /// Asks for what a check of this unit by another reads beyond this component: the line of its entity that holds
    /// whether it lives and its side, and its node's first line, with its place. Reads this component's first line.
    void PrefetchUnit() const {
        if (entity_) rt::Prefetch(&entity_->IsAlive);
        rt::Prefetch(&GetNode());
    }
    bool Resurrect() const { return GetEntity().Resurrect(); }
    bool KillMe() const { return GetEntity().KillMe(); }

    /// Another component of the same entity: see `Entity::Find`.
    template <typename T>
    T* Find() const {
        return GetEntity().Find<T>();
    }
    template <typename T>
    T& Get() const {
        return GetEntity().Get<T>();
    }

    /// Leaves the world's list. An override has to call it.
    void OnDestroy() override;

private:
    mutable Entity* entity_ = nullptr;  // On the same node, and never taken off it.
};

}  // namespace Tolvane::Engine
