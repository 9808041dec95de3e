/*
 * Draws a text centred on its node, laying it out again only when the text or its format has
 * changed.
 */
#include "runtime/render/WorldText.hpp"

#include "runtime/render/Painter.hpp"

namespace rt {

void WorldText::Draw(Painter& painter, const Placement& placement) {
    if (text != laidOutText_ || format != laidOutFormat_) {
        layout_ = TextLayout(text, format);
        laidOutText_ = text;
        laidOutFormat_ = format;
    }
    Affine toScreen = placement.PixelsToScreen();
    // A negative determinant means a mirrored node; turning the x axis round undoes it.
    if (toScreen.xAxis.x * toScreen.yAxis.y < toScreen.yAxis.x * toScreen.xAxis.y) toScreen.xAxis = -toScreen.xAxis;
    painter.DrawText(toScreen, layout_, -layout_.GetSize() / 2, {color, outlineColor, outlineWidth, shadowDrop});
}

}  // namespace rt
