#include "foundation/player/DefaultBoosterStoreManager.hpp"

#include "foundation/storage/DataManager.hpp"
#include "foundation/utils/Saturating.hpp"

namespace Tolvane {

void DefaultBoosterStoreManager::Data::Describe(rt::JsonFields& fields) { fields("BoosterList", BoosterList); }

DefaultBoosterStoreManager::DefaultBoosterStoreManager(DataManager& dataManager)
    : data(dataManager, "booster_manager") {}

rt::Task<bool> DefaultBoosterStoreManager::Initialize() {
    return initializationTask.Once([this] {
        data.Load();
        for (auto& [type, count] : data->BoosterList) count = std::max(count, 0);
    });
}

int DefaultBoosterStoreManager::GetBoosterValue(BoosterType type) const {
    const auto found = data->BoosterList.find(type);
    return found == data->BoosterList.end() ? 0 : found->second;
}

void DefaultBoosterStoreManager::AddBooster(BoosterType type) {
    data->BoosterList[type] = SaturatingAdd(GetBoosterValue(type), 1);
    data.Save();
}

void DefaultBoosterStoreManager::TakeBooster(BoosterType type) {
    // Without this bound a booster taken back that the player had already used (the lent one of the tutorial) would
    // leave a count below zero, which the panels show and the next booster won would only make up.
    if (GetBoosterValue(type) <= 0) return;
    --data->BoosterList[type];
    data.Save();
}

}  // namespace Tolvane
