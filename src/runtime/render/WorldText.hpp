#pragma once

#include <string>

#include "runtime/render/Drawable.hpp"
#include "runtime/render/TextLayout.hpp"

namespace rt {

/// A text in the world, centred on its node. Lengths are picture pixels: a size of 40 is 0.4 world units.
/// It reads from left to right even under a mirrored node.
class WorldText final : public Drawable {
public:
    std::string text;
    TextFormat format{.size = 36};
    Color color;
    Color outlineColor = kBlack;
    float outlineWidth = 4;
    /// Repeats the outline this far below, in the text's pixels.
    float shadowDrop = 0;

    void Draw(Painter& painter, const Placement& placement) override;

private:
    TextLayout layout_;
    std::string laidOutText_;
    TextFormat laidOutFormat_;
};

}  // namespace rt
