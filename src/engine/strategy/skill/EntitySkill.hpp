#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Enums.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane::Engine {

/// One effect that each level of a skill brings, as the skill table writes it.
struct ElementSkill {
    std::string Id;
    std::string Target;
    /// What each level adds, where the levels are alike.
    int Amount = 0;
    /// What each level adds, one entry a level from the first, where they differ; empty where they are alike.
    std::vector<int> Amounts;

    /// What the given level adds (counted from 1); a level past the last entry adds nothing.
    int GetAmountOfLevel(int level) const;
    /// What the levels up to the given one bring together.
    int GetStrength(int level) const;

    /// `IDSkill::kUnknown` for an id that means nothing.
    IDSkill GetEffect() const;
    /// The unit type that receives the effect; none stands for the one that owns the skill.
    std::optional<EntityType> GetTarget() const;

    void Describe(rt::JsonFields& fields);
};

/// Something that the player can upgrade. `Name` and `Description` are text keys.
struct Skill {
    std::string Name;
    std::string Description;
    /// The coins that the first level costs.
    int Price = 0;
    int Max = 0;
    std::vector<ElementSkill> Elements;

    void Describe(rt::JsonFields& fields);
};

/// One unit type's skills, in display order.
struct EntitySkill {
    EntityType Type = EntityType::kUnknown;
    std::vector<Skill> Skills;
};

/// An effect at the level that one side has reached.
struct SkillElement {
    IDSkill Id = IDSkill::kUnknown;
    /// The skill's level.
    int Value = 0;
    /// What the levels reached bring together.
    int Strength = 0;
};

/// One side's effects, by the unit type that receives them.
using SkillList = std::map<EntityType, std::vector<SkillElement>>;

}  // namespace Tolvane::Engine
