#pragma once

#include "runtime/core/Math.hpp"
#include "runtime/core/Ref.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// Moves a layer by a share of the camera's position, so that it seems far away.
class Parallax final : public rt::Component {
public:
    /// Its position is measured in the layer's parent: the layer is where it started while the camera is there.
    rt::Ref<rt::Node> cam;
    /// 0 leaves the layer in the world, 1 fixes it to the screen.
    float parallaxEffect = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    rt::Vec2 _startPos;
};

}  // namespace Tolvane
