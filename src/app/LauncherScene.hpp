#pragma once

namespace rt {
class Node;
}

namespace Tolvane {

/// The first scene: the launcher's screen, and everything that lasts from there to the end of the run.
void BuildLauncherScene(rt::Node& root);

}  // namespace Tolvane
