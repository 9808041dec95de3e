#pragma once

namespace rt {
class Node;
}

namespace Tolvane {

class PrefabManager;

/// Registers the lobby, the duel's scene, and what they load by path.
void RegisterDuelContent();

/// Lists the duel's level and dialogs.
void ListDuelTemplates(PrefabManager& prefabs);

/// Puts the online button of a main menu that is being built under the duel's configuration.
void AddDuelGate(rt::Node& mainMenuRoot);

}  // namespace Tolvane
