#pragma once

#include "runtime/render/Picture.hpp"
#include "runtime/ui/Box.hpp"

namespace rt::ui {

/// A window on its first child box, usually a row, column or grid as long as its content, which drag and wheel move.
/// Content that fits stays still, and goes by its own anchor.
class ScrollView final : public Chained<ScrollView> {
public:
    explicit ScrollView(Axis axis);

    Axis axis;
    /// The thin mark along the edge that shows which part is in view: a tinted picture, or the colour alone.
    Picture thumb;
    Color thumbColor = kBlack.WithAlpha(0.3f);

    /// From the left or the top of the content, up to `GetScrollRange`.
    float GetScroll() const { return scroll_; }
    void SetScroll(float distance);
    float GetScrollRange() const { return range_; }
    /// Brings a box of the content as near to the middle as it can be.
    void ScrollTo(const Box& box);

    /// Follows a pointer that has moved by that many canvas units.
    void Drag(Vec2 distance);
    /// Ends a drag; the content glides on.
    void LetGo() { isHeld_ = false; }

    bool ArrangeChildren() override;
    void DrawOverChildren(const Brush& brush) override;
    void OnPress() override { speed_ = 0; }
    void OnUpdate() override;

private:
    /// The part of a movement on the screen that takes the view towards the content's end.
    float Along(Vec2 direction) const { return axis == Axis::Horizontal ? direction.x : -direction.y; }

    float scroll_ = 0;
    float range_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    bool isHeld_ = false;
};

inline ScrollView& AddScrollView(Parent parent, std::string name, Axis axis) {
    return Add<ScrollView>(parent, std::move(name), axis);
}

}  // namespace rt::ui
