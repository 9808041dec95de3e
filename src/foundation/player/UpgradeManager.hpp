#pragma once

#include <array>
#include <map>

#include "foundation/Enums.hpp"
#include "foundation/services/Service.hpp"

namespace Tolvane {

/// How far the player has upgraded each of a unit's four skills.
class UpgradeManager : public Service {
public:
    static constexpr RegisterService kService{"UpgradeManager"};

    /// In the order of the unit's skills in the configuration.
    using SkillLevels = std::array<int, 4>;
    using SkillTable = std::map<EntityType, SkillLevels>;

    /// The live table. A unit that was never upgraded has no entry.
    virtual const SkillTable& GetSkills() const = 0;
    /// Raises one skill by a level; throws for an index outside 0 to 3.
    virtual void UpgradeSkill(EntityType entityType, int index) = 0;
    virtual int GetTotalSkill(EntityType entityType) const = 0;

    /// One unit's levels: zeros when it has no entry.
    SkillLevels GetSkillLevels(EntityType entityType) const {
        const auto found = GetSkills().find(entityType);
        return found == GetSkills().end() ? SkillLevels{} : found->second;
    }
};

}  // namespace Tolvane
