#pragma once

#include <vector>

#include "runtime/render/Drawable.hpp"
#include "runtime/render/Painter.hpp"

namespace rt {

/// A ribbon along the way that its node has just come, thinning and fading towards its end.
/// Switch it with `SetEnabled`; switched off, or on a node that is deactivated, it forgets its way.
class Trail final : public Drawable {
public:
    float seconds = 0.25f;  ///< How long a stretch stays, in scaled time.
    float width = 8;        ///< At the node, in picture pixels.
    Color color;
    Blend blend = Blend::Normal;

    void Clear() { points_.clear(); }

    void OnUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter, const Placement& placement) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    std::vector<Point> points_;
};

}  // namespace rt
