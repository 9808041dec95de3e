#pragma once

namespace Tolvane {

class PrefabManager;

/// Registers the scenes "LevelScene" and "LevelSceneTutorial", and all that they load by path.
void RegisterBattleScenes();

/// Lists the units, and the levels of the campaign and of the tutorial.
void ListBattleTemplates(PrefabManager& prefabs);

}  // namespace Tolvane
