// The texts of the chosen skill on the upgrade screen. A skill's description shows what its levels have brought so
// far (before the first, what the first will bring), and its bonus what the next level adds. Training skills speak of
// seconds instead.

#include <algorithm>

#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/player/Record.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

/// Which skill of a unit trains it faster; none where the unit's texts are left blank.
std::optional<int> TrainingIndex(EntityType type, bool isRoman) {
    switch (type) {
        case EntityType::kMiner:
        case EntityType::kSpear:
            return 3;
        case EntityType::kSword:
            return isRoman ? 3 : 2;
        case EntityType::kArcher:
            return 1;
        case EntityType::kWizard:
            return isRoman ? 1 : 2;
        case EntityType::kGiant:
            return 2;
        case EntityType::kCatapult:
            return isRoman ? std::optional(3) : std::nullopt;
        default:
            return {};
    }
}

bool HasTexts(EntityType type, bool isRoman) {
    switch (type) {
        case EntityType::kStatue:
        case EntityType::kMiner:
        case EntityType::kSword:
        case EntityType::kArcher:
        case EntityType::kSpear:
        case EntityType::kWizard:
        case EntityType::kGiant:
            return true;
        case EntityType::kCatapult:
            return isRoman;
        default:
            return false;
    }
}

const Engine::ElementSkill& ElementOf(const std::vector<Engine::Skill>& skills, int skill, int element) {
    return skills.at(static_cast<std::size_t>(skill)).Elements.at(static_cast<std::size_t>(element));
}

}  // namespace

rt::LocalText DialogUpgrade::GetDescription(EntityType type, int index) const {
    const bool isRoman = Record::IsRoman();
    if (!HasTexts(type, isRoman) || (type == EntityType::kGiant && isRoman)) return {};
    const auto& skills = skillManager->GetEntitySkill(type)->Skills;
    const Engine::Skill& chosen = skills.at(static_cast<std::size_t>(index));
    if (index == TrainingIndex(type, isRoman)) return rt::Localize(chosen.Description, GetTrainingTime(type, index));

    // Before its first level a skill has brought nothing, so it tells what that level will bring. A save may hold
    // more levels than the skill has, and those count as its highest, as in battle.
    const int savedLevel = GetCurrentLevel(type, index);
    const int level = std::clamp(savedLevel, 1, std::max(chosen.Max, 1));
    const auto brought = [&](int element) { return ElementOf(skills, index, element).GetStrength(level); };
    const rt::LocalText text = [&] {
        if (index == 0 && type == EntityType::kSword) return rt::Localize(chosen.Description, brought(0), brought(1));
        if (index == 0 && type == EntityType::kWizard && !isRoman) {
            return rt::Localize(chosen.Description, brought(0), brought(2), brought(1));
        }
        return rt::Localize(chosen.Description, brought(0));
    }();
    return savedLevel > 0 ? text : rt::Localize("upgrade_first_level", text);
}

rt::LocalText DialogUpgrade::GetBonus(EntityType type, int index) const {
    const bool isRoman = Record::IsRoman();
    if (!HasTexts(type, isRoman)) return {};
    const auto& skills = skillManager->GetEntitySkill(type)->Skills;
    // What the next level adds; the bonus is hidden once the skill is at its highest.
    const int next = GetCurrentLevel(type, index) + 1;
    const auto amount = [&skills, next](int skill, int element) {
        return ElementOf(skills, skill, element).GetAmountOfLevel(next);
    };

    if (index == TrainingIndex(type, isRoman)) return rt::Readable(" {0}ms", amount(index, 0));
    if (index == 0 && type == EntityType::kSword) return rt::Readable(" +{0}\n +{1}%", amount(0, 0), amount(0, 1));
    if (index == 0 && type == EntityType::kWizard && !isRoman) {
        return rt::Readable(" +{0}\n +{1}\n +{2}", amount(0, 0), amount(0, 2), amount(0, 1));
    }
    const bool isPercent =
        (type == EntityType::kMiner && (index == 1 || index == 2)) || (type == EntityType::kSpear && index == 1);
    return rt::Readable(isPercent ? " +{0}%" : " +{0}", amount(index, 0));
}

}  // namespace Tolvane
