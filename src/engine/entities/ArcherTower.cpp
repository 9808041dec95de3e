/*
 * Stores a tower bowman's new slot and turns his role idle unless he is fighting; no walk starts
 * here.
 */
#include "engine/entities/ArcherTower.hpp"

#include "engine/components/Towering.hpp"

namespace Tolvane::Engine {

void ArcherTower::MoveToDefensePosition(rt::Vec3 position) {
    DefensePosition = position;
    if (auto* role = Find<Towering>(); role && !role->IsFight()) role->State = Towering::TowerState::kIdle;
}

}  // namespace Tolvane::Engine
