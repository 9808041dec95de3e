/*
 * Turns drags into a scroll distance and, once the pointer lets go, into a glide that dies away.
 * Drag and OnUpdate only change the distance; the content moves when ArrangeChildren next places
 * it. That method also renews the range and clamps the distance to it.
 */
#include "runtime/ui/ScrollView.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/ui/Canvas.hpp"

namespace rt::ui {
namespace {

/// The share of its speed that a glide keeps after a second.
constexpr float kGlideRetention = 0.03f;
constexpr float kSlowestGlide = 5;
constexpr float kThumbThickness = 6;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis(axis) {
    clips = true;
    takesTaps = true;
}

void ScrollView::SetScroll(float distance) {
    scroll_ = distance;
    speed_ = 0;
    // The content may have changed since the last layout, and with it the range.
    ArrangeChildren();
}

void ScrollView::ScrollTo(const Box& box) {
    // Both rectangles below must be current, so the layout runs first; SetScroll then clamps a
    // target near either end.
    LayOut();
    const Vec2 place = GetNode().ToLocal(box.GetCanvasRect().Center()).XY();
    SetScroll(scroll_ + Along(place - GetRect().Center()));
}

void ScrollView::Drag(Vec2 distance) {
    // The content follows the pointer, so the view goes the other way: dragging up by 30 in a
    // vertical view makes Along -30 and the step +30.
    const float step = -Along(GetNode().GetWorldTransform().Inverse().ApplyToDirection(distance));
    isHeld_ = true;
    draggedThisFrame_ += step;
    scroll_ = std::clamp(scroll_ + step, 0.0f, range_);
}

void ScrollView::OnUpdate() {
    const float seconds = GetClock().UnscaledDelta();
    // Emptied before the early return, so movement from a frame without time does not count
    // towards the speed of a later one.
    const float dragged = std::exchange(draggedThisFrame_, 0.0f);
    if (seconds <= 0) return;
    if (isHeld_) {
        // Averaging smooths jerky input: 10 units in 0.02 seconds is 500, which takes the speed
        // from 0 to 250. Holding still halves it each frame, so a pause before letting go stops
        // the glide.
        speed_ = Lerp(speed_, dragged / seconds, 0.5f);
    } else if (std::abs(speed_) > kSlowestGlide) {
        scroll_ = std::clamp(scroll_ + speed_ * seconds, 0.0f, range_);
        speed_ *= std::pow(kGlideRetention, seconds);
    }
}

bool ScrollView::ArrangeChildren() {
    const auto children = GetNode().GetChildren();
    Box* const content = children.empty() ? nullptr : children.front()->Find<Box>();
    if (!content) return false;

    Rect slot = GetRect();
    if (axis == Axis::Horizontal) {
        range_ = std::max(0.0f, content->GetWantedWidth() - slot.width);
    } else {
        range_ = std::max(0.0f, content->GetWantedHeight(content->GetWidthIn(slot.width)) - slot.height);
    }
    scroll_ = std::clamp(scroll_, 0.0f, range_);
    const float ahead = range_ - scroll_;
    // Negative margins widen the slot to the content's length: with a view of 300, content of 500
    // and a scroll of 50, it reaches 50 above the view and 150 below.
    slot = (axis == Axis::Horizontal ? Margins(-scroll_, 0, -ahead, 0) : Margins(0, -scroll_, 0, -ahead)).Inside(slot);
    content->PlaceIn(slot, content->GetWidthIn(slot.width));
    return true;
}

void ScrollView::DrawOverChildren(const Brush& brush) {
    if (range_ <= 0) return;
    const Rect view = GetRect();
    const float length = axis == Axis::Horizontal ? view.width : view.height;
    // In that case the scale is 0.6, which leaves 30 before the thumb, 90 after it and 180 for the
    // thumb itself.
    const float scale = length / (length + range_);
    const float before = scroll_ * scale;
    const float after = (range_ - scroll_) * scale;
    const Margins around = axis == Axis::Horizontal ? Margins(before, view.height - kThumbThickness, after, 0)
                                                    : Margins(view.width - kThumbThickness, before, 0, after);
    if (thumb) {
        brush.painter.DrawSliced(brush.toScreen, thumb, around.Inside(view), thumbColor,
                                 kThumbThickness / thumb.GetSize().x);
    } else {
        brush.painter.Fill(brush.toScreen, around.Inside(view), thumbColor);
    }
}

}  // namespace rt::ui
