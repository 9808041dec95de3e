/*
 * Places a layer each frame at its start plus a share of the camera's position: at 0.5, a camera
 * at 100 shifts it by 50.
 */
#include "menus/widgets/Parallax.hpp"

#include "runtime/scene/Node.hpp"

namespace Tolvane {

void Parallax::OnStart() { _startPos = GetNode().position.XY(); }

void Parallax::OnUpdate() {
    rt::Node& layer = GetNode();
    const rt::Vec2 camera = layer.GetParent()->ToLocal(cam->GetWorldPosition()).XY();
    layer.position = {camera * parallaxEffect + _startPos, layer.position.z};
}

}  // namespace Tolvane
