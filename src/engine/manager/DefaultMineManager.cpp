/*
 * Picks the mine at the shortest distance among those of the miner's side. The list is gathered
 * once, in the constructor, so a mine added later is never offered. One that is destroyed reads as
 * null and is skipped.
 */
#include "engine/manager/DefaultMineManager.hpp"

#include <algorithm>

#include "engine/Hosts.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/manager/IEntityManager.hpp"

namespace Tolvane::Engine {

DefaultMineManager::DefaultMineManager(IEntityManager& manager) {
    for (Mine* mine : manager.FindEntities<Mine>()) mines.emplace_back(mine);
    std::ranges::stable_sort(mines, {}, [](const rt::Ref<Mine>& mine) { return mine->GetPosition().x; });
}

Mine* DefaultMineManager::GetAvailableMine(Entity& miner) {
    const FactionType side = miner.Get<FactionComponent>().GetFaction();
    if (side == FactionType::kUnknown) return nullptr;
    // The first request settles who the local player is. For player 2, an enemy miner gets the
    // mines marked as the ally's.
    if (playerId == PlayerID::kNone) playerId = GetLocalPlayer();
    // The level marks its mines as the first player sees them.
    const bool ownsAllyMines = (side == FactionType::kAlly) == (playerId != PlayerID::kPlayer2);

    Mine* nearest = nullptr;
    float nearestDistance = 99999;
    for (const rt::Ref<Mine>& mine : mines) {
        if (!mine || mine->IsEmptyOfGold() || mine->IsFullOfMiner() || mine->IsMineFromAlly() != ownsAllyMines)
            continue;
        const float distance = (mine->GetNode().GetWorldPosition() - miner.GetNode().GetWorldPosition()).Length();
        // Strictly less, so of two equally near mines the left one wins.
        if (distance < nearestDistance) {
            nearest = mine.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Tolvane::Engine
