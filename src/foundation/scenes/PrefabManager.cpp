/*
 * Turns the lists filled in the scene into lookup tables once the start-up has ended, then hands
 * out pointers to the templates. Lookups made before that find nothing.
 */
#include "foundation/scenes/PrefabManager.hpp"

#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {

void PrefabManager::OnStart() {
    rt::log::Info("PrefabManager.Start");
    ServiceLocator::AddActionRunOnInitCompleted({*this, &PrefabManager::LateInit});
}

void PrefabManager::LateInit() {
    ServiceLocator::Register(*this);
    // `emplace` keeps the first template of a repeated type and drops later ones without a log
    // entry.
    for (const auto& [type, unit] : inputEntity) entities.emplace(type, unit);
    for (const rt::Template& dialog : inputDialog) {
        rt::log::Info("Work on object {}", dialog.name);
        // The first dialog of a name wins here too, but a repeat is logged.
        if (prefabDialogs.emplace(dialog.name, dialog).second) {
            rt::log::Info("Added dialog: {}", dialog.name);
        } else {
            rt::log::Error("Double prefab dialog {}", dialog.name);
        }
    }
    isReady = true;
}

const rt::Template* PrefabManager::GetPrefabDialog(std::string_view dialogClassName) const {
    // The pointer leads into the map's own entry, which later insertions do not move.
    if (const auto found = prefabDialogs.find(dialogClassName); found != prefabDialogs.end()) return &found->second;
    rt::log::Error("{} do not available. Please add it into Manager Object in Launcher Scene.", dialogClassName);
    return nullptr;
}

const rt::Template* PrefabManager::GetEntity(EntityType entityType, bool isRome) const {
    const auto& table = isRome ? entitiesRome : entities;
    const auto found = table.find(entityType);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace Tolvane
