/*
 * Draws a picture at its own size, or stretched to a set size with the pivot kept at the same
 * share of it.
 */
#include "runtime/render/Sprite.hpp"

namespace rt {

void Sprite::Draw(Painter& painter, const Placement& placement) {
    if (!picture) return;
    if (!size) return painter.Draw(placement.PixelsToScreen(), picture, color, blend);

    const Vec2 pivotShare{picture.GetPivot().x / picture.GetSize().x, picture.GetPivot().y / picture.GetSize().y};
    const Vec2 pixels = *size / placement.pixelSize;
    // A pivot at 16 of 64 pixels is a share of 0.25, so at 200 pixels wide the left edge lies at
    // -50.
    const Vec2 corner = -(pixels * pivotShare);
    painter.DrawSliced(placement.PixelsToScreen(), picture, Rect::Between(corner, corner + pixels), color, 1, blend);
}

}  // namespace rt
