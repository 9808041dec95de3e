/*
 * Shows a badge on a button while some unlocked unit has a skill below its highest level that the
 * player's coins can pay for. OnStart settles which units count, and UpdateReminder weighs them
 * against the coins and levels of that moment, so a later change shows only after another call.
 */
#include "menus/upgrade/UpgradeButton.hpp"

#include "dialogs/kit/Kit.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/upgrade/DialogUpgrade.hpp"

namespace Tolvane {

UpgradeButton& UpgradeButton::AddTo(ui::Box& button) {
    auto& reminder = button.GetNode().Add<UpgradeButton>();
    reminder.reminderIcon = kit::Badge(button, "Reminder").Hidden();
    return reminder;
}

void UpgradeButton::OnStart() {
    const auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
    const auto types = DialogUpgrade::CardTypes();
    const auto& unlocks = levels.GetLevelsUnlock();
    _entities.clear();
    for (std::size_t card = 0; card < types.size(); ++card) {
        // The order of the tests keeps unlocks[card - 1] in range. With unlocks of {3, 6} and a
        // last level of 4, cards 0 and 1 count, card 2 does not, and cards from 3 on count because
        // no level is listed for them.
        const bool counts = card == 0 || card > unlocks.size() || levels.GetLastLevel() >= unlocks[card - 1];
        if (counts) _entities.push_back(types[card]);
    }
    UpdateReminder();
}

void UpgradeButton::UpdateReminder() { reminderIcon->SetVisible(CanUpgrade()); }

bool UpgradeButton::CanUpgrade() const {
    const Engine::DefaultSkillManager _skillManager;
    const auto& _upgradeManager = ServiceLocator::Resolve<UpgradeManager>();
    const int coins = ServiceLocator::Resolve<StoreManager>().GetCoins();
    for (const EntityType type : _entities) {
        const Engine::EntitySkill* tree = _skillManager.GetEntitySkill(type);
        if (!tree) continue;
        const UpgradeManager::SkillLevels levels = _upgradeManager.GetSkillLevels(type);
        // Bounded by both lists, since the unchecked indexing below needs a skill and a saved
        // level at each index.
        for (std::size_t index = 0; index < tree->Skills.size() && index < levels.size(); ++index) {
            const int cost =
                DialogUpgrade::GetUpgradeCost(_skillManager, _upgradeManager, type, static_cast<int>(index));
            if (coins >= cost && levels[index] < tree->Skills[index].Max) return true;
        }
    }
    return false;
}

}  // namespace Tolvane
