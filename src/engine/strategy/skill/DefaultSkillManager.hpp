#pragma once

#include <span>
#include <string_view>

#include "engine/strategy/skill/EntitySkill.hpp"
#include "engine/strategy/skill/ISkillManager.hpp"
#include "engine/utils/Stats.hpp"

namespace Tolvane::Engine {

class IEntityManager;

/// The skill table, and the effects that the player's upgrades and the level's strategy draw from it.
class DefaultSkillManager final : public ISkillManager {
public:
    /// The table alone, for the menus.
    DefaultSkillManager() { Init(); }
    /// For a match: the world must have its level manager.
    explicit DefaultSkillManager(IEntityManager& entityManager);

    /// Works out both sides' effects afresh. Throws when a unit type that has levels has no skills in the table.
    void SetupSkillListForCurrentLevel(IEntityManager& entityManager);

    Stats& GetAllyStats() override { return AllyStats; }
    Stats& GetEnemyStats() override { return EnemyStats; }
    const SkillList& GetAllySkillList() const override { return AllySkillList; }
    const EntitySkill* GetEntitySkill(EntityType type) const override;
    void ApplyEnemySkill(Entity& entity) override;
    void ApplyAllySkill(Entity& entity) override;
    int GetTotalSkill(const Entity& entity, FactionType factionType) const override;

private:
    struct SkillConfig {
        std::map<EntityType, EntitySkill> EntitySkills;
    };

    static std::string_view GetKey();
    void Init();
    const std::vector<Skill>& GetTree(EntityType type) const;
    void BuildEnemyList(std::span<const int> totals);
    void BuildAllyList();

    Stats AllyStats;
    Stats EnemyStats;
    SkillList AllySkillList;
    SkillList enemySkillList;
    SkillConfig skillConfig;
};

}  // namespace Tolvane::Engine
