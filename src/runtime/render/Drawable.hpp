#pragma once

#include "runtime/core/Math.hpp"
#include "runtime/scene/Component.hpp"

namespace rt {

class Painter;

/// The size of a picture's pixel in world units.
inline constexpr float kWorldPixel = 0.01f;

/// Where a `Drawable` lands on the screen in this frame.
struct Placement {
    Affine worldToScreen;
    Affine nodeToScreen;
    /// A picture's pixel in the node's units: `kWorldPixel` in the world, 1 in the interface.
    float pixelSize = kWorldPixel;

    /// From picture pixels around the node to the screen.
    Affine PixelsToScreen() const { return nodeToScreen * Affine::Place({}, 0, {pixelSize, pixelSize}); }
};

/// Something seen in the world. Lower layers are drawn first. Within a layer, what stands higher on the screen is
/// farther away and drawn first; at equal heights the greater z is, and after that the tree's order decides.
class Drawable : public Component {
public:
    /// Below 0 for scenery behind the figures.
    int layer = 0;
    /// Added to the node's height for sorting alone: negative for something that hangs above its spot on the ground.
    float sortOffset = 0;

    /// Must not change the scene tree.
    virtual void Draw(Painter& painter, const Placement& placement) = 0;
};

/// Makes the drawables on and below its node sort as one, at this node and in this layer. Among themselves they go
/// by their own layers and then in the tree's order. A group inside another has no effect.
class DrawGroup final : public Component {
public:
    int layer = 0;
    float sortOffset = 0;
};

/// Marks a component, such as a canvas, that itself draws whatever is on and below its node: the world skips that.
class DrawableHost {
public:
    virtual ~DrawableHost() = default;
};

}  // namespace rt
