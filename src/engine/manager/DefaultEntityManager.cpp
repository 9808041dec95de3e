/*
 * Keeps the entities of a battle and takes them from joining to destruction. `AddEntity` enters an
 * entity in the main list and, with `cache` on, in lists by class; `MarkDestroy` only queues it,
 * and `ProcessDestroy` later runs its kill triggers, removes it and pools or destroys its node.
 * Members note their own positions, so removal does not search through a list, but every append
 * and removal has to keep those notes right. `Step` advances the level, the physics and the
 * activities, and contacts are passed on to the listeners.
 */
#include "engine/manager/DefaultEntityManager.hpp"

#include "engine/activity/IActivity.hpp"
#include "engine/behavior/HasBehavior.hpp"
#include "engine/collision/ICollisionListener.hpp"
#include "engine/components/CollisionDetector.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/KillTrigger.hpp"
#include "engine/components/PointComponent.hpp"
#include "engine/components/Poolable.hpp"
#include "engine/components/Updater.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/manager/DefaultPoolManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/manager/IPositionManager.hpp"
#include "runtime/physics/Physics.hpp"

namespace Tolvane::Engine {
namespace {

/// Appends `member` and notes its position in `slot`.
template <typename T>
void Append(std::vector<T*>& list, T& member, int& slot) {
    slot = static_cast<int>(list.size());
    list.push_back(&member);
}

/// Fills the place of `member` with the list's last. `slotOf` answers where a member notes its position in this list.
template <typename T, typename SlotOf>
void SwapRemove(std::vector<T*>& list, T& member, SlotOf slotOf) {
    const int gap = slotOf(member);
    list[gap] = list.back();
    // The order matters when `member` is itself the last: it is first given `gap`, then marked
    // unlisted. Removing B from A, B, C, D moves D to position 1.
    slotOf(*list[gap]) = gap;
    slotOf(member) = kUnlisted;
    list.pop_back();
}

template <typename T>
bool HoldsAt(const std::vector<T*>& list, int slot, const T& member) {
    return slot != kUnlisted && static_cast<std::size_t>(slot) < list.size() && list[slot] == &member;
}

bool Contains(const TypeCache::Chain& chain, const std::type_info& type) {
    return std::find(chain.begin(), chain.end(), &type) != chain.end();
}

}  // namespace

DefaultEntityManager::DefaultEntityManager(rt::Node& view, rt::Physics& physics, TowerCallback towerCallback,
                                           rt::Node& centerPoint, rt::Node& leftBasePoint, rt::Node& rightBasePoint,
                                           bool cache)
    : _physics(physics),
      cache(cache),
      collisionBegin(*this, &DefaultEntityManager::RouteContactBegin),
      collisionEnd(*this, &DefaultEntityManager::RouteContactEnd) {
    View = view;
    LevelCallback = std::move(towerCallback);
    CenterPoint = centerPoint;
    LeftBasePoint = leftBasePoint;
    RightBasePoint = rightBasePoint;
    PoolManager = std::make_unique<DefaultPoolManager>(view);
}

DefaultEntityManager::~DefaultEntityManager() = default;

bool DefaultEntityManager::AddEntity(Entity& entity) {
    // Position 0 is the one in `Entities`; a set value means that the entity is in a world
    // already.
    if (entity.Index[0] != kUnlisted) return false;
    entity.EntityManager = this;
    if (cache) AddToClassLists(entity);
    if (auto* detector = entity.Find<CollisionDetector>()) {
        detector->triggerEnteredCallback = collisionBegin;
        detector->triggerExitedCallback = collisionEnd;
    }
    // When `Begin` runs, the entity knows its world and, with the cache on, is in the class lists,
    // but it is not yet in `Entities`.
    if (const auto* updater = entity.Find<Updater>()) updater->Begin();
    Append(Entities, entity, entity.Index[0]);
    return true;
}

bool DefaultEntityManager::RemoveEntity(Entity& entity) {
    if (!HoldsAt(Entities, entity.Index[0], entity)) return false;
    SwapRemove(Entities, entity, [](Entity& member) -> int& { return member.Index[0]; });
    // `End` still finds `EntityManager` and the class lists intact; they are cleared below.
    if (const auto* updater = entity.Find<Updater>()) updater->End();
    if (auto* detector = entity.Find<CollisionDetector>()) {
        detector->triggerEnteredCallback = {};
        detector->triggerExitedCallback = {};
    }
    if (cache) RemoveFromClassLists(entity);
    entity.EntityManager = {};
    return true;
}

void DefaultEntityManager::AddToClassLists(Entity& entity) {
    const auto list = [this]<typename T>(T* component) {
        // Lists by the type asked for, not the component's dynamic type. With the cache on, the
        // four types below are the only ones `ListComponents` has members for.
        if (component) Append<EntityComponent>(cacheComponents[&typeid(T)], *component, component->Index);
    };
    list(entity.Find<FactionComponent>());
    list(entity.Find<Updater>());
    list(entity.Find<HasBehavior>());
    list(entity.Find<PointComponent>());

    std::size_t depth = 0;
    for (const std::type_info* type : typeCache.GetEntityTree(typeid(entity))) {
        // Positions 1 and up follow the class chain, so `RemoveFromClassLists` must walk the same
        // chain in the same order, and `Index` needs a place for each class in it.
        Append(cacheEntities[type], entity, entity.Index[++depth]);
    }
}

void DefaultEntityManager::RemoveFromClassLists(Entity& entity) {
    for (const auto& component : entity.GetNode().GetComponents()) {
        if (auto* part = dynamic_cast<EntityComponent*>(component.get())) RemoveComponent(*part);
    }

    std::size_t depth = 0;
    for (const std::type_info* type : typeCache.GetEntityTree(typeid(entity))) {
        ++depth;
        SwapRemove(cacheEntities[type], entity, [depth](Entity& member) -> int& { return member.Index[depth]; });
    }
}

void DefaultEntityManager::RemoveComponent(EntityComponent& component) {
    if (component.Index == kUnlisted) return;
    // The one `Index` does not say which list it counts in, so each list is tried until one holds
    // this very component at that position.
    for (auto& [type, list] : cacheComponents) {
        if (!HoldsAt(list, component.Index, component)) continue;
        SwapRemove(list, component, [](EntityComponent& member) -> int& { return member.Index; });
        return;
    }
}

const std::vector<Entity*>& DefaultEntityManager::ListEntities(const std::type_info& type) {
    if (&type == &typeid(Entity)) return Entities;
    // With the cache on, this is the live list: adding or removing entities while walking it
    // shifts its members. Without it, the next call for the same type rebuilds it.
    std::vector<Entity*>& list = cacheEntities[&type];
    if (cache) return list;

    list.clear();
    for (Entity* entity : Entities) {
        if (Contains(typeCache.GetEntityTree(typeid(*entity)), type)) list.push_back(entity);
    }
    return list;
}

const std::vector<EntityComponent*>& DefaultEntityManager::ListComponents(const std::type_info& type) {
    std::vector<EntityComponent*>& list = cacheComponents[&type];
    if (cache) return list;

    list.clear();
    for (const Entity* entity : Entities) {
        for (EntityComponent* component : entity->GetNode().FindAll<EntityComponent>()) {
            if (Contains(typeCache.GetEntityTree(typeid(*component)), type)) list.push_back(component);
        }
    }
    return list;
}

void DefaultEntityManager::MarkDestroy(Entity& entity) {
    const bool isSoldier = entity.Find<Soldier>();
    if (isSoldier || entity.Find<Miner>()) {
        // Formation and enemy count let go at once, though the entity stays in the world until
        // `ProcessDestroy`.
        const FactionType side = entity.Get<FactionComponent>().GetFaction();
        FormationOf(side).RemoveSoldier(entity);
        if (isSoldier && side == FactionType::kEnemy) LevelManager->RemoveEnemy(entity.Type);
    }
    (destroying ? pendingEntities : toBeDestroyEntities).emplace_back(entity);
}

void DefaultEntityManager::ProcessDestroy() {
    toBeDestroyEntities.insert(toBeDestroyEntities.end(), pendingEntities.begin(), pendingEntities.end());
    pendingEntities.clear();

    // While this is set, `MarkDestroy` fills the other list, as appending to the one being walked
    // could invalidate its iterators.
    destroying = true;
    for (auto entity = toBeDestroyEntities.rbegin(); entity != toBeDestroyEntities.rend(); ++entity) {
        // Empty if the entity has gone since it was marked.
        if (*entity) Destroy(**entity);
    }
    toBeDestroyEntities.clear();
    destroying = false;
}

void DefaultEntityManager::Destroy(Entity& entity) {
    // Triggers run before `RemoveEntity`, so they still see the entity in its world.
    if (entity.Find<KillTrigger>()) {
        const std::vector<KillTrigger*> triggers = entity.GetNode().FindAll<KillTrigger>();
        for (auto trigger = triggers.rbegin(); trigger != triggers.rend(); ++trigger) {
            rt::Contain(**trigger, [trigger] { (*trigger)->Trigger(); });
        }
    }
    RemoveEntity(entity);
    if (entity.Find<Poolable>()) {
        PoolManager->Destroy(entity);
    } else {
        entity.GetNode().Destroy();
    }
}

void DefaultEntityManager::AddListener(std::unique_ptr<ICollisionListener> listener) {
    _listeners.push_back(std::move(listener));
}

void DefaultEntityManager::AddActivity(std::unique_ptr<IActivity> activity) {
    _activities.push_back(std::move(activity));
}

void DefaultEntityManager::Step(float delta) {
    LevelManager->UpdateProcess();
    _physics.Step(delta);
    // Newest first, and by index, so an activity added meanwhile does not disturb the loop and
    // waits for the next step.
    for (std::size_t index = _activities.size(); index-- > 0;) _activities[index]->ProcessUpdate(delta);
}

void DefaultEntityManager::RouteContactBegin(Entity& entity, Entity& other, rt::Vec2 point) {
    for (std::size_t index = _listeners.size(); index-- > 0;)
        _listeners[index]->OnCollisionEntered(entity, other, point, *this);
}

void DefaultEntityManager::RouteContactEnd(Entity& entity, Entity& other) {
    for (std::size_t index = _listeners.size(); index-- > 0;)
        _listeners[index]->OnCollisionExited(entity, other, *this);
}

}  // namespace Tolvane::Engine
