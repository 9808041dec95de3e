#pragma once

namespace rt {
class Node;
}

namespace Tolvane {

/// The scene "Lobby".
void BuildLobbyScene(rt::Node& root);

}  // namespace Tolvane
