#pragma once

namespace rt {
class Node;
}

namespace drive {

/// A scene with every widget of the kit, to look at after changing one.
void BuildGallery(rt::Node& root);

}  // namespace drive
