#pragma once

#include <unordered_map>

#include "engine/manager/IEntityManager.hpp"
#include "engine/utils/TypeCache.hpp"

namespace rt {
class Physics;
}

namespace Tolvane::Engine {

/// The battle world. Its lists stay dense by moving their last member into a gap, so positions change as others leave.
class DefaultEntityManager final : public IEntityManager {
public:
    /// Without `cache` it keeps no lists by class, and builds each when it is asked for.
    DefaultEntityManager(rt::Node& view, rt::Physics& physics, TowerCallback towerCallback, rt::Node& centerPoint,
                         rt::Node& leftBasePoint, rt::Node& rightBasePoint, bool cache = true);
    ~DefaultEntityManager() override;

    const std::vector<Entity*>& GetEntities() const override { return Entities; }
    bool AddEntity(Entity& entity) override;
    bool RemoveEntity(Entity& entity) override;
    void MarkDestroy(Entity& entity) override;
    void ProcessDestroy() override;
    void RemoveComponent(EntityComponent& component) override;

    void AddListener(std::unique_ptr<ICollisionListener> listener) override;
    void AddActivity(std::unique_ptr<IActivity> activity) override;
    void Step(float delta) override;

private:
    const std::vector<Entity*>& ListEntities(const std::type_info& type) override;
    const std::vector<EntityComponent*>& ListComponents(const std::type_info& type) override;

    void AddToClassLists(Entity& entity);
    void RemoveFromClassLists(Entity& entity);
    void Destroy(Entity& entity);
    void RouteContactBegin(Entity& entity, Entity& other, rt::Vec2 point);
    void RouteContactEnd(Entity& entity, Entity& other);

    rt::Physics& _physics;
    const bool cache;
    TypeCache typeCache;
    std::vector<Entity*> Entities;
    std::unordered_map<const std::type_info*, std::vector<Entity*>> cacheEntities;
    std::unordered_map<const std::type_info*, std::vector<EntityComponent*>> cacheComponents;

    rt::Callback<void(Entity&, Entity&, rt::Vec2)> collisionBegin;
    rt::Callback<void(Entity&, Entity&)> collisionEnd;
    std::vector<std::unique_ptr<ICollisionListener>> _listeners;
    std::vector<std::unique_ptr<IActivity>> _activities;

    std::vector<rt::Ref<Entity>> toBeDestroyEntities;
    /// Those that died while the others were being destroyed: they go one step later.
    std::vector<rt::Ref<Entity>> pendingEntities;
    bool destroying = false;
};

}  // namespace Tolvane::Engine
