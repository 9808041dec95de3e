#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/utils/ListView.hpp"
#include "foundation/Enums.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/core/Math.hpp"

namespace rt {
class Node;
}

namespace Tolvane::Engine {

class Entity;
class EntityComponent;
class IActivity;
class IBoosterManager;
class ICollisionListener;
class IControlManager;
class IFactionManager;
class IFightManager;
class IGoldManager;
class ILevelManager;
class IMineManager;
class IPoolManager;
class IPositionManager;
class ISkillManager;

/// The length of a battle's fixed step, in seconds.
inline constexpr float kStepSeconds = 1.0f / 60.0f;

/// How the unit roles reach the level object's archer towers.
struct TowerCallback {
    rt::Callback<void(FactionType)> DeactiveArcherTower;
    rt::Callback<void(Entity&, FactionType)> ByPassTheBaseWhenRetreat;
};

/// The world of one match: its entities, its step, and the managers that the level object gives it before the first.
class IEntityManager : public rt::Object {
public:
    IEntityManager();
    ~IEntityManager() override;

    TowerCallback LevelCallback;
    /// The level's node: the parent of everything that is spawned.
    rt::Ref<rt::Node> View;
    rt::Ref<rt::Node> CenterPoint;
    rt::Ref<rt::Node> LeftBasePoint;
    rt::Ref<rt::Node> RightBasePoint;

    std::unique_ptr<ILevelManager> LevelManager;
    std::unique_ptr<IControlManager> ControlManager;
    std::unique_ptr<IControlManager> EnemyControlManager;
    std::unique_ptr<IPositionManager> PositionManager;
    std::unique_ptr<IPositionManager> EnemyPositionManager;
    std::unique_ptr<IPositionManager> TowerPositionManager;
    std::unique_ptr<IPositionManager> EnemyTowerPositionManager;
    std::unique_ptr<IMineManager> MineManager;
    /// Finds targets among the player's entities.
    std::unique_ptr<IFactionManager> AllyManager;
    /// Finds targets among the enemy's entities.
    std::unique_ptr<IFactionManager> EnemyManager;
    std::unique_ptr<IGoldManager> GoldManager;
    /// The pairs that are in contact.
    std::unique_ptr<IFightManager> FightManager;
    /// The pairs in which the dealer is still walking up to its target.
    std::unique_ptr<IFightManager> PrepairManager;
    std::unique_ptr<ISkillManager> skillManager;
    std::unique_ptr<IBoosterManager> boosterManager;
    std::unique_ptr<IPoolManager> PoolManager;

    // A side's managers. Whoever is not the player's counts as the enemy's.
    IControlManager& ControlOf(FactionType side) const {
        return *(side == FactionType::kAlly ? ControlManager : EnemyControlManager);
    }
    IPositionManager& FormationOf(FactionType side) const {
        return *(side == FactionType::kAlly ? PositionManager : EnemyPositionManager);
    }
    IFactionManager& FriendsOf(FactionType side) const {
        return *(side == FactionType::kAlly ? AllyManager : EnemyManager);
    }
    IFactionManager& OpponentsOf(FactionType side) const {
        return *(side == FactionType::kAlly ? EnemyManager : AllyManager);
    }

    virtual const std::vector<Entity*>& GetEntities() const = 0;
    /// False if it is registered already.
    virtual bool AddEntity(Entity& entity) = 0;
    /// Takes it out at once, without its kill triggers. False if it is not registered here.
    virtual bool RemoveEntity(Entity& entity) = 0;
    /// Queues a dead entity for the end of the step.
    virtual void MarkDestroy(Entity& entity) = 0;
    virtual void ProcessDestroy() = 0;
    /// Takes a component that is being destroyed ahead of its entity out of its list.
    virtual void RemoveComponent(EntityComponent& component) = 0;

    /// The registered entities of class `T` or a class below it, dead ones included until the end of the step.
    template <typename T>
    ListView<T, Entity> FindEntities() {
        return ListView<T, Entity>(ListEntities(typeid(T)));
    }

    /// Only `FactionComponent`, `Updater`, `HasBehavior` and `PointComponent` are listed.
    template <typename T>
    ListView<T, EntityComponent> FindComponents() {
        return ListView<T, EntityComponent>(ListComponents(typeid(T)));
    }

    // Listeners and activities run from the last added to the first.
    virtual void AddListener(std::unique_ptr<ICollisionListener> listener) = 0;
    virtual void AddActivity(std::unique_ptr<IActivity> activity) = 0;

    virtual void Step(float delta) = 0;

protected:
    virtual const std::vector<Entity*>& ListEntities(const std::type_info& type) = 0;
    virtual const std::vector<EntityComponent*>& ListComponents(const std::type_info& type) = 0;
};

}  // namespace Tolvane::Engine
