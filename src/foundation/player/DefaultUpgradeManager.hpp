#pragma once

#include "foundation/player/UpgradeManager.hpp"
#include "foundation/storage/SavedRecord.hpp"

namespace Tolvane {

class DataManager;

/// The upgrades, in one saved record for the base units and one for the Roman ones. `Record::IsRoman` picks which.
class DefaultUpgradeManager final : public UpgradeManager {
public:
    static constexpr std::string_view k_RomanUpgradeManager = "roman_upgrade_manager";
    static constexpr std::string_view k_BaseUpgradeManager = "upgrade_manager";

    explicit DefaultUpgradeManager(DataManager& dataManager);

    rt::Task<bool> Initialize() override;

    const SkillTable& GetSkills() const override;
    void UpgradeSkill(EntityType entityType, int index) override;
    int GetTotalSkill(EntityType entityType) const override;

private:
    struct Data {
        SkillTable SkillList;

        void Describe(rt::JsonFields& fields);
    };

    InitializationTask initializationTask;
    SavedRecord<Data> m_RomaData;
    SavedRecord<Data> m_BaseData;
};

}  // namespace Tolvane
