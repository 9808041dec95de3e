#pragma once

namespace rt {
class Node;
}

namespace Tolvane {

/// The main menu's backdrop: the town square under drifting clouds, with the army's figures about.
void AddTown(rt::Node& canvas);

/// Has the town's pictures rasterised in the background, so that the menu's first frame is not held up by them.
void PrepareTown();

}  // namespace Tolvane
