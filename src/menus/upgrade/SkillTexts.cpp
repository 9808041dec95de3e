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

int AmountOf(const std::vector<Engine::Skill>& skills, int skill, int element) {
    return skills.at(static_cast<std::size_t>(skill)).Elements.at(static_cast<std::size_t>(element)).Amount;
}

}  // namespace

rt::LocalText DialogUpgrade::GetDescription(EntityType type, int index) const {
    const bool isRoman = Record::IsRoman();
    if (!HasTexts(type, isRoman) || (type == EntityType::kGiant && isRoman)) return {};
    const auto& skills = skillManager->GetEntitySkill(type)->Skills;
    const auto amount = [&skills](int skill, int element) { return AmountOf(skills, skill, element); };
    const std::string& key = skills.at(static_cast<std::size_t>(index)).Description;
    if (index == TrainingIndex(type, isRoman)) return rt::Localize(key, GetTrainingTime(type, index));

    // Before its first level a skill has brought nothing, so it tells what that level will bring.
    const int savedLevel = GetCurrentLevel(type, index);
    const int level = std::max(savedLevel, 1);
    const rt::LocalText brought = [&] {
        if (index == 0 && type == EntityType::kSword)
            return rt::Localize(key, level * amount(0, 0), level * amount(0, 1));
        if (index == 0 && type == EntityType::kWizard && !isRoman) {
            return rt::Localize(key, level * amount(0, 0), level * amount(0, 2), level * amount(0, 1));
        }
        return rt::Localize(key, level * amount(index, 0));
    }();
    return savedLevel > 0 ? brought : rt::Localize("upgrade_first_level", brought);
}

rt::LocalText DialogUpgrade::GetBonus(EntityType type, int index) const {
    const bool isRoman = Record::IsRoman();
    if (!HasTexts(type, isRoman)) return {};
    const auto& skills = skillManager->GetEntitySkill(type)->Skills;
    const auto amount = [&skills](int skill, int element) { return AmountOf(skills, skill, element); };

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
