#pragma once

#include "runtime/core/Math.hpp"
#include "runtime/scene/Component.hpp"

namespace rt {

/// An orthographic view of the world, centred on its node. A scene without one shows only its interface.
class Camera final : public Component {
public:
    /// Half of the visible height in world units.
    float halfHeight = 5;
    /// Shows where nothing is drawn.
    Color background = kBlack;

    /// The running camera that was enabled last, or null.
    static Camera* FindMain();
    /// As `FindMain`, where there has to be one.
    static Camera& Main();

    /// The screen's width over its height.
    float GetAspect() const;
    Rect GetVisibleArea() const;
    float GetPixelsPerUnit() const;

    Affine GetWorldToScreen() const;
    /// Screen positions are pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 world) const { return GetWorldToScreen().Apply(world.XY()); }
    Vec3 ScreenToWorld(Vec2 screen) const { return GetWorldToScreen().Inverse().Apply(screen); }

    void OnEnable() override;
};

}  // namespace rt
