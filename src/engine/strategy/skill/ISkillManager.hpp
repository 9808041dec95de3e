/*
 * Declares an abstract interface to the upgrades of allies and enemies; it holds no state of its
 * own.
 */
#pragma once

#include <map>
#include <vector>

#include "foundation/Enums.hpp"

namespace Tolvane::Engine {

// Forward declarations are enough here, but a caller that looks inside one of these types must
// include its definition.
class Entity;
class Stats;
struct EntitySkill;
struct SkillElement;

/// The upgrades of both sides' units.
class ISkillManager {
public:
    virtual ~ISkillManager() = default;

    virtual Stats& GetAllyStats() = 0;
    virtual Stats& GetEnemyStats() = 0;
    // The map is const and so has no `operator[]`; look a type up with `find`.
    virtual const std::map<EntityType, std::vector<SkillElement>>& GetAllySkillList() const = 0;
    /// Null for a type without upgrades.
    virtual const EntitySkill* GetEntitySkill(EntityType type) const = 0;
    virtual void ApplyEnemySkill(Entity& entity) = 0;
    virtual void ApplyAllySkill(Entity& entity) = 0;
    virtual int GetTotalSkill(const Entity& entity, FactionType factionType) const = 0;
};

}  // namespace Tolvane::Engine
