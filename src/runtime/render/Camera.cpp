/*
 * Ranks cameras in one shared list, the last enabled first, and maps the world to screen pixels.
 * Disabling takes nothing off the list, so the lookup skips cameras that are not running.
 */
#include "runtime/render/Camera.hpp"

#include <stdexcept>
#include <vector>

#include "runtime/render/Screen.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> newestFirst;
};

}  // namespace

void Camera::OnEnable() {
    auto& cameras = Global<EnabledCameras>().newestFirst;
    // Its own entry goes first, so a camera enabled again moves to the front instead of standing
    // twice.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace(cameras.begin(), this);
}

Camera* Camera::FindMain() {
    for (const Ref<Camera>& camera : Global<EnabledCameras>().newestFirst) {
        if (camera && camera->IsRunning()) return camera.Get();
    }
    return nullptr;
}

Camera& Camera::Main() {
    if (Camera* camera = FindMain()) return *camera;
    throw std::logic_error("The scene has no camera");
}

float Camera::GetAspect() const { return GetScreen().Aspect(); }

Rect Camera::GetVisibleArea() const {
    return Rect::Around(GetNode().GetWorldPosition().XY(), Vec2{GetAspect(), 1} * (2 * halfHeight));
}

float Camera::GetPixelsPerUnit() const { return GetScreen().size.y / (2 * halfHeight); }

Affine Camera::GetWorldToScreen() const {
    const float scale = GetPixelsPerUnit();
    // At 60 pixels a unit on a screen 800 wide, a camera at x = 2 gives 400 - 120 = 280, so world
    // x = 2 lands on 400, the middle.
    return Affine::Place(GetScreen().size / 2 - GetNode().GetWorldPosition().XY() * scale, 0, {scale, scale});
}

}  // namespace rt
