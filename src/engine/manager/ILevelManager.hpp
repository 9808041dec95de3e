#pragma once

#include <optional>
#include <string>

#include "foundation/Enums.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/core/Math.hpp"

namespace Tolvane::Engine {

class Entity;
struct EnemyStrategy;

/// The strength of the two armies.
struct MatchPoint {
    float AllyPoints = 0;
    float EnemyPoints = 0;
};

/// The size of the two armies.
struct PopulationCount {
    int AllyCount = 0;
    int EnemyCount = 0;
};

/// How the level manager reaches the level object. A `classResult` tells analytics how a unit came onto the field.
struct LevelCallback {
    /// Answers whether the level agreed to train the unit.
    rt::Callback<bool(EntityType)> CreateNewEnemy;
    rt::Callback<bool()> IsFullOfSoldier;
    rt::Callback<Entity*(EntityType, FactionType, const std::string& classResult, std::optional<rt::Vec3> position)>
        CreateInstantNewSoldier;
    rt::Action ShowReinforcementsDialog;
    rt::Callback<void(EntityType, float delay)> CreateReinforcements;
    rt::Callback<void(EntityType, float delay)> CreateEnemyDefenseMode;
    rt::Callback<void(EntityType)> RemoveSoldier;
    rt::Action Retreat;
    rt::Action Defense;
    rt::Action Attack;
    rt::Callback<Entity*(FactionType, const std::string& classResult)> CreateBoss;
    rt::Callback<void(bool win)> LevelCompleted;
    rt::Callback<void(FactionType, int percent)> GiveStatueHealth;
    rt::Action BlinkBlood;
};

/// The flow of a level: how the armies stand, and the way from the engine to the level object.
class ILevelManager : public rt::Object {
public:
    virtual int GetCurrentLevel() const = 0;
    /// Level 0 is the current one.
    virtual const EnemyStrategy& GetEnemyStrategy(int level = 0) const = 0;
    virtual MatchPoint GetMatchPoint() const = 0;
    /// Remembers the size of the enemy army in the last step.
    virtual void SetEnemyPopulation() = 0;
    virtual int GetEnemyCurrentPopulation() const = 0;
    /// Whether the player's army stands in the enemy's area.
    virtual bool GetEnemyPosition() const = 0;
    virtual bool GetFormation() const = 0;
    virtual void SetFormation(bool flag) = 0;
    virtual void SetEnemyPosition(bool flag) = 0;
    virtual bool GetAttackState() const = 0;
    virtual void SetAttackState(bool flag) = 0;
    virtual PopulationCount GetPopulationCount() const = 0;
    /// From 0 to 1; 0 without a statue.
    virtual float GetStatuePercentHealth(FactionType factionType) const = 0;
    /// Runs at the start of every step.
    virtual void UpdateProcess() = 0;

    virtual bool IsFullOfSoldier() const = 0;
    virtual bool CreateNewEnemy(EntityType type) = 0;
    virtual Entity* CreateInstantNewSoldier(EntityType entityType, FactionType factionType,
                                            const std::string& classResult, std::optional<rt::Vec3> position,
                                            bool limited) = 0;
    virtual Entity* CreateInstantNewSoldier(EntityType entityType, FactionType factionType,
                                            const std::string& classResult, bool enemyLimit,
                                            std::optional<rt::Vec3> position, bool limited) = 0;
    virtual void ShowReinforcementsDialog() = 0;
    virtual void CreateReinforcement(EntityType type, float delay) = 0;
    virtual void CreateEnemyDefenseMode(EntityType type, float delay) = 0;
    virtual void RemoveEnemy(EntityType type) = 0;
    virtual void EnemyRetreat() = 0;
    virtual void EnemyDefense() = 0;
    virtual void EnemyAttack() = 0;
    virtual Entity* CreateBoss(FactionType factionType, const std::string& classResult) = 0;
    /// `amount` is a percentage of the statue's maximum health.
    virtual void GiveStatueHealth(FactionType factionType, int amount) = 0;
    virtual void LevelCompleted(bool win) = 0;
    virtual void BlinkBlood() = 0;
};

}  // namespace Tolvane::Engine
