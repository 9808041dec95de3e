#pragma once

namespace rt {
class Node;
}

namespace Tolvane {

/// The main menu's backdrop: the town square under drifting clouds, with the army's figures about.
void AddTown(rt::Node& canvas);

}  // namespace Tolvane
