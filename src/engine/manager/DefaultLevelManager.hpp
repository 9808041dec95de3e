/*
 * Declares the level manager as three kinds of member: state that UpdateProcess rebuilds, flags
 * that callers may set, and requests handed to the level object. Setting the attack state does not
 * by itself put the army in the enemy's area; the next UpdateProcess combines it with the allies'
 * positions. The requests forwarded inline change no state here, while those that touch the
 * commander's tally are defined in the source file.
 */
#pragma once

#include <vector>

#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"

namespace Tolvane::Engine {

class IEntityManager;

/// Weighs up the two armies in every step, and passes the engine's requests on to the level object while keeping the
/// enemy commander's count of its units.
class DefaultLevelManager final : public ILevelManager {
public:
    DefaultLevelManager(IEntityManager& entityManager, LevelCallback levelCallback, int level);

    int GetCurrentLevel() const override { return CurrentLevel; }
    /// Throws for a level that "enemy_strategy" does not reach.
    const EnemyStrategy& GetEnemyStrategy(int level = 0) const override;

    MatchPoint GetMatchPoint() const override { return _matchPoint; }
    PopulationCount GetPopulationCount() const override { return _populationCount; }
    // Takes a snapshot: if the last step counted 5 enemies and the next counts 3,
    // GetEnemyCurrentPopulation still gives 5 until this is called again.
    void SetEnemyPopulation() override { CurrentEnemyPopulation = _populationCount.EnemyCount; }
    int GetEnemyCurrentPopulation() const override { return CurrentEnemyPopulation; }
    bool GetEnemyPosition() const override { return _isInEnemyArea; }
    // Holds until the next UpdateProcess that finds an ally alive, which works the flag out anew.
    void SetEnemyPosition(bool flag) override { _isInEnemyArea = flag; }
    bool GetFormation() const override { return _isInFormation; }
    // Lasts no longer than a value given to SetEnemyPosition, for the same reason.
    void SetFormation(bool flag) override { _isInFormation = flag; }
    bool GetAttackState() const override { return _isStartAttack; }
    // Clearing it also turns the enemy-area flag off, but not before the next UpdateProcess with a
    // living ally.
    void SetAttackState(bool flag) override { _isStartAttack = flag; }
    float GetStatuePercentHealth(FactionType factionType) const override;
    void UpdateProcess() override;

    bool IsFullOfSoldier() const override { return _levelCallback.IsFullOfSoldier(); }
    bool CreateNewEnemy(EntityType type) override;
    Entity* CreateInstantNewSoldier(EntityType entityType, FactionType factionType, const std::string& classResult,
                                    std::optional<rt::Vec3> position, bool limited) override;
    Entity* CreateInstantNewSoldier(EntityType entityType, FactionType factionType, const std::string& classResult,
                                    bool enemyLimit, std::optional<rt::Vec3> position, bool limited) override;
    void ShowReinforcementsDialog() override { _levelCallback.ShowReinforcementsDialog(); }
    void CreateReinforcement(EntityType type, float delay) override {
        _levelCallback.CreateReinforcements(type, delay);
    }
    void CreateEnemyDefenseMode(EntityType type, float delay) override;
    void RemoveEnemy(EntityType type) override;
    void EnemyRetreat() override { _levelCallback.Retreat(); }
    void EnemyDefense() override { _levelCallback.Defense(); }
    void EnemyAttack() override { _levelCallback.Attack(); }
    Entity* CreateBoss(FactionType factionType, const std::string& classResult) override;
    void GiveStatueHealth(FactionType factionType, int amount) override;
    void LevelCompleted(bool win) override { _levelCallback.LevelCompleted(win); }
    void BlinkBlood() override { _levelCallback.BlinkBlood(); }

private:
    struct EnemyConfig {
        /// The first is that of level 1.
        std::vector<EnemyStrategy> LevelEnenyStrategys;
    };

    void CalculateMatchPoint();
    static bool IsInFormation(const Entity& unit);
    void CountEnemy(EntityType type);

    // Held by reference, so the world has to outlive this object.
    IEntityManager& EntityManager;
    LevelCallback _levelCallback;
    // Counted from 1; GetEnemyStrategy reads anything lower as 1.
    int CurrentLevel;
    EnemyConfig enemyConfig;

    // Reset and summed anew in each UpdateProcess, from living units alone.
    MatchPoint _matchPoint;
    PopulationCount _populationCount;
    // Stays 0 until SetEnemyPopulation is first called, whatever the live count is.
    int CurrentEnemyPopulation = 0;
    bool _isStartAttack = false;
    bool _isInEnemyArea = false;
    bool _isInFormation = false;
};

}  // namespace Tolvane::Engine
