#pragma once

#include <optional>
#include <span>
#include <string>

#include "battle/level/LevelCallbacks.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

namespace Engine {
class CreatingBonus;
}

/// What can be done to a match from outside. A `classResult` tells analytics how a unit came onto the field.
class BaseLevelView : public rt::Component {
public:
    /// The player's population limit.
    int maxSoldier = 0;

    virtual int GetMaxSoldier() const { return maxSoldier; }

    /// Makes a unit now, at `position` in the level or else at its side's spawn point; null if it cannot. It does not
    /// count the unit into the population.
    virtual Engine::Entity* CreateNewEntity(EntityType entityType, FactionType factionType,
                                            const std::string& classResult, std::optional<rt::Vec3> position,
                                            bool isSpecial) = 0;
    virtual void ApplyBooster(BoosterType boosterType) = 0;

    /// Runs as many fixed steps as `delta`, with what was left over before, is long enough for.
    virtual void Step(float delta) = 0;

    /// Builds the match, once. `createButtons` holds miner, swordsman, archer, spearman, wizard, giant and perhaps
    /// catapult, or nothing for a match without a screen. Stored defeat bonuses arrive only with a `creatingBonus`.
    virtual void Initialize(int level, LevelMode levelMode, std::span<ICreateButton* const> createButtons,
                            Engine::CreatingBonus* creatingBonus, SceneCallback sceneCallback,
                            SoldierCountCallback soldierCountCallback) = 0;

    /// The world x of the far end of the field.
    virtual float GetLevelLength() const = 0;

    /// Pays for a unit and queues its training. False when the side cannot pay.
    virtual bool CreateNewCreator(EntityType entityType, FactionType factionType, const std::string& classResult) = 0;
    /// Cancels and refunds the player's latest waiting order of that type, if there is one.
    virtual void CancelCreateNewCreator(EntityType entityType) = 0;

    virtual void Retreat() = 0;
    virtual void Defense() = 0;
    virtual void Attack() = 0;

    virtual bool CreateNewEnemyCreator(EntityType entityType) = 0;
    virtual void EnemyRetreat() = 0;
    virtual void EnemyDefense() = 0;
    virtual void EnemyAttack() = 0;
};

}  // namespace Tolvane
