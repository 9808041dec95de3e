#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/render/Drawable.hpp"
#include "runtime/render/Picture.hpp"

namespace Tolvane {

// The pieces of a layer. Lengths are picture pixels from the layer's origin, y up. Bands and strips run along a line
// that rises by `slope` for each pixel to the right, as far as the screen reaches: they have no end to show.

/// Colour between two heights above the line.
struct SceneryBand {
    float slope = 0;
    float bottom = 0;
    float top = 0;
    rt::Color bottomColor;
    rt::Color topColor;
};

/// A picture repeated end to end. Its width runs along the line, its height stays upright, and its pivot is
/// `height` above the line.
struct SceneryStrip {
    rt::Picture picture;
    float slope = 0;
    float height = 0;
    /// Pixels a second along the line: running water, drifting clouds.
    float speed = 0;
};

/// A picture that stands on its pivot.
struct SceneryProp {
    rt::Picture picture;
    rt::Vec2 position;
    float scale = 1;
    /// How far the wind bends it, as a share of its height.
    float sway = 0;
};

using SceneryPiece = std::variant<SceneryBand, SceneryStrip, SceneryProp>;

/// A rising line, measured from the layer's parent, below which the ground hides everything.
struct Skyline {
    float slope = 0;
    float height = 0;
};

/// Draws one layer of a battlefield: its pieces in order, from back to front.
class SceneryLayer final : public rt::Drawable {
public:
    explicit SceneryLayer(std::vector<SceneryPiece> pieces) : pieces_(std::move(pieces)) {}

    /// Spares a distant layer the part of the screen where it cannot be seen, which is most of it.
    std::optional<Skyline> skyline;

    void Draw(rt::Painter& painter, const rt::Placement& placement) override;

    const std::vector<SceneryPiece>& GetPieces() const { return pieces_; }
    /// Gives every prop that shows `first` the picture `second`, and the other way round.
    void ExchangeProps(const rt::Picture& first, const rt::Picture& second);

private:
    std::vector<SceneryPiece> pieces_;
};

}  // namespace Tolvane
