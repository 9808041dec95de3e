/*
 * Keeps one side's tower units in a list and lays them out around a base point; the layout runs
 * again after each addition or removal, so the places follow the list's order.
 */
#include "engine/manager/TowerPositionManager.hpp"

#include "engine/entities/Entity.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane::Engine {
namespace {

constexpr std::size_t maxNumInRow = 5;
constexpr float dy = 1;

}  // namespace

void TowerPositionManager::AddNewSoldier(Entity& newSoldier) {
    _soldiers.emplace_back(newSoldier);
    SetPosition();
    rt::log::Debug("AddNewSoldier");
}

void TowerPositionManager::RemoveSoldier(Entity& soldier) {
    std::erase(_soldiers, &soldier);
    SetPosition();
}

void TowerPositionManager::SetPosition() {
    // Empty references go first, as the loop dereferences every entry.
    std::erase(_soldiers, rt::Ref<Entity>());
    for (std::size_t index = 0; index < _soldiers.size(); ++index) {
        const std::size_t lane = index % maxNumInRow;
        const std::size_t rowSize = std::min(maxNumInRow, _soldiers.size() - (index - lane));
        // Centres the row: three units get offsets 1, 0 and -1 from the base, two get 0.5 and
        // -0.5.
        const float fromMiddle = static_cast<float>(rowSize - 1) * 0.5f - static_cast<float>(lane);
        _soldiers[index]->MoveToDefensePosition({_positionBase.x, _positionBase.y + fromMiddle * dy});
    }
}

void TowerPositionManager::CheckFront() { throw std::logic_error("CheckFront is not implemented for towers"); }

}  // namespace Tolvane::Engine
