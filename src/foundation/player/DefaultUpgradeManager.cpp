/*
 * Stores skill levels in two separate records and asks Record::IsRoman on each call which one to
 * read or raise. Switching the player's side therefore switches the whole set of upgrades at once.
 */
#include "foundation/player/DefaultUpgradeManager.hpp"

#include <numeric>

#include "foundation/player/Record.hpp"
#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Saturating.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {

void DefaultUpgradeManager::Data::Describe(rt::JsonFields& fields) { fields("SkillList", SkillList); }

DefaultUpgradeManager::DefaultUpgradeManager(DataManager& dataManager)
    : m_RomaData(dataManager, k_RomanUpgradeManager), m_BaseData(dataManager, k_BaseUpgradeManager) {}

rt::Task<bool> DefaultUpgradeManager::Initialize() {
    return initializationTask.Once([this] {
        // Both are loaded whatever the current side, since the side can change later without
        // another Initialize.
        m_BaseData.Load();
        m_RomaData.Load();
    });
}

const UpgradeManager::SkillTable& DefaultUpgradeManager::GetSkills() const {
    return (Record::IsRoman() ? m_RomaData : m_BaseData)->SkillList;
}

void DefaultUpgradeManager::UpgradeSkill(EntityType entityType, int index) {
    SkillLevels levels = GetSkillLevels(entityType);
    // Works on a copy, so an index outside the array throws before the table has changed or gained
    // an entry. A negative index turns into a huge unsigned one and throws too.
    int& level = levels.at(index);
    level = SaturatingAdd(level, 1);

    SavedRecord<Data>& active = Record::IsRoman() ? m_RomaData : m_BaseData;
    active->SkillList[entityType] = levels;
    active.Save();
    rt::log::Info("{}", Record::IsRoman() ? "roman" : "base");
}

int DefaultUpgradeManager::GetTotalSkill(EntityType entityType) const {
    const SkillLevels levels = GetSkillLevels(entityType);
    // Levels 2, 0, 1 and 3 give 6; a unit without an entry gives 0.
    return std::accumulate(levels.begin(), levels.end(), 0, SaturatingAdd);
}

}  // namespace Tolvane
