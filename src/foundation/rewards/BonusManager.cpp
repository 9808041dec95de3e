/*
 * Loads and saves the bonuses that the next match reads, each a plain number that stays until a
 * setter replaces it.
 */
#include "foundation/rewards/BonusManager.hpp"

#include "foundation/storage/DataManager.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {

void BonusManager::Data::Describe(rt::JsonFields& fields) {
    fields("BonusDamage", BonusDamage)("BonusGiant", BonusGiant)("BonusHealer", BonusHealer);
    fields("BonusSwordman", BonusSwordman)("BonusSpearman", BonusSpearman)("BonusMiner", BonusMiner);
}

BonusManager::BonusManager(DataManager& dataManager) : data(dataManager, "bonus_manager") {}

rt::Task<bool> BonusManager::Initialize() {
    return initializationTask.Once([this] {
        data.Load();
        // Writes the record straight after loading, so it exists in storage even before a bonus is
        // set.
        data.Save();
    });
}

void BonusManager::SetBonusMiner(int count) {
    // Logs only when Change returns true.
    if (data.Change(&Data::BonusMiner, count)) rt::log::Info("BonusMiner {}", count);
}

}  // namespace Tolvane
