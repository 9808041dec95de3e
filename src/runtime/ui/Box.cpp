/*
 * Works out a box's size and place in its slot, and the upright rectangles around it. Width is
 * settled first, as height may depend on it; the node then moves only by the change in its
 * anchor's shift.
 */
#include "runtime/ui/Box.hpp"

#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Layout.hpp"

namespace rt::ui {
namespace {

Rect Enclose(const Affine& mapping, const Rect& area) {
    const Vec2 half = area.Size() / 2;
    // Half of 4 by 2 is (2, 1); a quarter turn makes the reach (1, 2), so the result is 2 by 4.
    const Vec2 reach{std::abs(mapping.xAxis.x) * half.x + std::abs(mapping.yAxis.x) * half.y,
                     std::abs(mapping.xAxis.y) * half.x + std::abs(mapping.yAxis.y) * half.y};
    return Rect::Around(mapping.Apply(area.Center()), reach * 2);
}

}  // namespace

Rect Box::GetCanvasRect() const { return Enclose(GetNode().GetWorldTransform(), GetRect()); }

Rect Box::GetScreenRect() const { return Enclose(CanvasToScreen(), GetCanvasRect()); }

bool Box::Stretches(Axis axis) const {
    return axis == Axis::Horizontal ? anchorMin.x != anchorMax.x : anchorMin.y != anchorMax.y;
}

float Box::GetFreeWidthIn(float slotWidth) const {
    if (!Stretches(Axis::Horizontal)) return GetWantedWidth();
    // In a slot of 200, anchors at 0.25 and 0.75 with margins of 20 in all leave 80.
    return std::max(0.0f, slotWidth * (anchorMax.x - anchorMin.x) - margins.Total().x);
}

float Box::GetWidthIn(float slotWidth) const {
    const float width = GetFreeWidthIn(slotWidth);
    return IsSqueezable() ? std::min(width, slotWidth) : width;
}

void Box::PlaceIn(const Rect& slot, float width) {
    const Rect anchors = Rect::Between(slot.Min() + slot.Size() * anchorMin, slot.Min() + slot.Size() * anchorMax);
    const bool fillsHeight = Stretches(Axis::Vertical);
    extent_ = {width, fillsHeight ? std::max(0.0f, anchors.height - margins.Total().y) : GetWantedHeight(width)};

    Vec2 corner = anchors.Min() - extent_ * pin;
    if (Stretches(Axis::Horizontal)) corner.x = anchors.x + margins.left;
    if (fillsHeight) corner.y = anchors.y + margins.bottom;

    const Vec2 shift = corner + extent_ * pivot;
    if (shift == anchorShift_) return;
    // Must be read before the shift changes. At position 50 with shift 40 the offset is 10, so a
    // new shift of 60 moves the node to 70.
    const Vec2 offset = GetOffset();
    anchorShift_ = shift;
    SetOffset(offset);
}

void Box::PlaceInParent() {
    const Rect slot = Layout::GetSlotOf(GetNode());
    PlaceIn(slot, GetFreeWidthIn(slot.width));
}

}  // namespace rt::ui
