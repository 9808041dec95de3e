#pragma once

namespace Tolvane {

class PrefabManager;

/// Registers every scene by name, and every template that is loaded by its resource path.
void RegisterContent();

/// Lists the game's units, levels and dialogs.
void ListTemplates(PrefabManager& prefabs);

}  // namespace Tolvane
