#pragma once

#include <optional>

#include "runtime/render/Drawable.hpp"
#include "runtime/render/Painter.hpp"

namespace rt {

/// A picture in the world, with its pivot at the node.
class Sprite final : public Drawable {
public:
    explicit Sprite(Picture picture = {}) : picture(picture) {}

    Picture picture;
    Color color;
    Blend blend = Blend::Normal;
    /// In world units. When set, the picture is stretched to it, between its borders if it has any.
    std::optional<Vec2> size;

    /// `size`, or else the picture's own size in the world.
    Vec2 GetDrawnSize() const { return size.value_or(picture.GetSize() * kWorldPixel); }

    void Draw(Painter& painter, const Placement& placement) override;
};

}  // namespace rt
