#pragma once

#include <optional>
#include <vector>

#include "engine/entities/Entity.hpp"
#include "runtime/behavior/TaskTable.hpp"
#include "runtime/text/DateTime.hpp"

namespace Tolvane::Engine {

class ILevelManager;
struct EnemyStrategy;

/// Leads the enemy army: counts its units by kind and offers its orders to a behaviour tree.
class EnemyControl : public Entity, public rt::TaskProvider {
public:
    // A kind's place in the commander's arrays and in those of an `EnemyStrategy`: miner, swordsman, archer, spearman,
    // wizard, giant, minion.
    static std::optional<int> ConvertToIndex(EntityType type);
    /// Leaves `index` alone for a type without one.
    static bool TryConvertToIndex(EntityType type, int& index);
    static std::optional<EntityType> ConvertToEntityType(int index);

    void AddSoldier(EntityType type);
    void RemoveSoldier(EntityType type);
    /// 0 for a kind that is not counted. It can be negative, since reinforcements are counted out but not in.
    int GetSoldierCount(EntityType type) const;

    /// False holds back the tree's attack orders for the next nine minutes of the wall clock.
    void SetCanAttack(bool allowed);

    void DeclareTasks(rt::TaskTable& tasks) override;

protected:
    /// Takes the level's limits and starts counting from nothing.
    const EnemyStrategy& TakeStrategy();
    ILevelManager& GetLevelManager() const;
    /// Above the low levels, a strategy's numbers are read on another scale.
    bool IsHighLevel() const;

    std::vector<int> MaxSoldiers;
    /// One slot longer than `MaxSoldiers`.
    std::vector<int> CurrentSoldier;
    bool IsReadyToCreateNewEntity = false;

private:
    std::optional<std::size_t> FindSlot(EntityType type) const;

    /// The enemy's enemy: the player.
    bool IsEnemyAttack() const;
    bool IsAttack() const;
    bool IsDefense() const;
    bool IsRetreat() const;
    void Attack(const rt::TreeTask& task);
    void Defense(const rt::TreeTask& task);
    void Retreat(const rt::TreeTask& task);

    int lowLevel = 0;
    rt::DateTime startTime;
    bool canAttack = true;
};

}  // namespace Tolvane::Engine
