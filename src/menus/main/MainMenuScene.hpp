#pragma once

namespace rt {
class Node;
}

namespace Tolvane {

/// The scene "MainMenu".
void BuildMainMenuScene(rt::Node& root);

}  // namespace Tolvane
