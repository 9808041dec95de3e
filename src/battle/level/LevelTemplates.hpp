#pragma once

#include "foundation/Enums.hpp"

namespace rt {
class Node;
}

namespace Tolvane {

class LevelView;
class PrefabManager;

/// Lays out the field under the node of `view`, which is being built, and wires the view to it: points, zones,
/// statues, mines, boosters and speakers. A defense level has no enemy statue and no enemy mines.
void BuildBattlefield(LevelView& view, LevelMode mode);

/// Gives a level the enemy commander of its mode. A duel has none.
void AddEnemyCommander(rt::Node& level, LevelMode mode);

/// Registers what a match loads by path: projectiles, speakers and the like.
void RegisterLevelTemplates();

/// Lists the units, and the dual, defense and boss levels.
void ListLevelTemplates(PrefabManager& prefabs);

}  // namespace Tolvane
