#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "runtime/core/Math.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {
class Painter;
}

namespace rt::ui {

// Points of a rectangle, as shares of its size from the bottom left.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// As a width or a height: as much as the content needs.
inline constexpr float kAuto = -1;

enum class Axis { Horizontal, Vertical };

/// Room kept free along the inside of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Margins(float all = 0) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(const Rect& area) const {
        return Rect::Between(area.Min() + Vec2{left, bottom}, area.Max() - Vec2{right, top});
    }
};

/// What a box draws with.
struct Brush {
    Painter& painter;
    Affine toScreen;  ///< From the box's own coordinates.
    Color tint;       ///< What the controls above it multiply its colours by.
};

/// A rectangle on a canvas, and the base of every element; a node has at most one. It is placed in a slot: its
/// parent's rectangle, or the share of it that a row, column or grid hands out.
///
/// The node's position is always the true one, so tweens and world positions work as anywhere else. Layout only adds
/// to it the distance by which the anchor has moved.
class Box : public Component {
public:
    /// Not used along an axis on which the box stretches.
    Vec2 size{kAuto, kAuto};
    /// Points of the slot. Along an axis on which they differ, the box stretches between them.
    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    /// Kept free along the axes on which it stretches.
    Margins margins;
    /// The point of the box that lies on the anchor.
    Vec2 pin = kCenter;
    /// The point of the box at which its node is, and around which it scales and turns.
    Vec2 pivot = kCenter;

    /// Whether a press on it ends here instead of reaching what lies beneath.
    bool takesTaps = false;
    /// Whether what hangs under it is cut off at its edges.
    bool clips = false;
    /// In a row, column or grid: takes no share, and is placed in the whole of it.
    bool floats = false;

    /// In the node's own coordinates, as of the last layout (see `LayOut`).
    Rect GetRect() const { return Rect::Between(-extent_ * pivot, extent_ - extent_ * pivot); }
    Vec2 GetSize() const { return extent_; }
    /// The upright rectangle around it in canvas units, which is to say in world positions.
    Rect GetCanvasRect() const;
    /// The same in screen pixels.
    Rect GetScreenRect() const;

    /// How far the box is from where its anchor alone would put it.
    Vec2 GetOffset() const { return GetNode().position.XY() - anchorShift_; }
    void SetOffset(Vec2 offset) { GetNode().position = {anchorShift_ + offset, GetNode().position.z}; }

    /// Switches its node.
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool IsVisible() const { return GetNode().IsActiveSelf(); }

    // Layout. These are for containers and new kinds of element.

    bool Stretches(Axis axis) const;
    float GetWantedWidth() const { return size.x >= 0 ? size.x : MeasureWidth(); }
    float GetWantedHeight(float width) const { return size.y >= 0 ? size.y : MeasureHeight(width); }
    /// Whether a container may give it less than the width that it wants.
    virtual bool IsSqueezable() const { return false; }
    /// The width that it takes in a container's slot of that width.
    float GetWidthIn(float slotWidth) const;
    void PlaceIn(const Rect& slot, float width);
    /// Places it in its parent's rectangle.
    void PlaceInParent();
    /// Places the boxes of the child nodes, and answers false if it leaves that to their anchors alone.
    virtual bool ArrangeChildren() { return false; }

    // Drawing and input, called by the canvas.

    virtual void Draw(const Brush&) {}
    virtual void DrawOverChildren(const Brush&) {}
    /// Changes how it and its children are drawn, without moving anything.
    virtual void Restyle(Brush&) const {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress() {}
    /// `tapped`: the pointer was let go on this box, and did not leave to scroll something.
    virtual void OnRelease(bool /*tapped*/) {}

protected:
    /// What `kAuto` stands for.
    virtual float MeasureWidth() const { return 0; }
    virtual float MeasureHeight(float /*width*/) const { return 0; }

private:
    friend class Layout;

    float GetFreeWidthIn(float slotWidth) const;

    Vec2 extent_;
    Vec2 anchorShift_;
};

/// Gives the element `Self` the chained calls that layouts are written in.
template <typename Self, typename Base = Box>
class Chained : public Base {
public:
    using Base::Base;

    /// Puts the box's `point` on the same point of its slot, moved by `offset` (y is up): `At(kTopRight, -8, -8)`.
    Self& At(Vec2 point, float x = 0, float y = 0) { return At(point, point, x, y); }
    /// From the middle of the slot.
    Self& At(float x, float y) { return At(kCenter, x, y); }
    /// Puts the box's `ownPoint` on the slot's `point`: `At(kTopRight, kCenter)` sits on the corner.
    Self& At(Vec2 point, Vec2 ownPoint, float x = 0, float y = 0) {
        if (!this->Stretches(Axis::Horizontal)) this->anchorMin.x = this->anchorMax.x = point.x;
        if (!this->Stretches(Axis::Vertical)) this->anchorMin.y = this->anchorMax.y = point.y;
        this->pin = ownPoint;
        this->SetOffset({x, y});
        return Placed();
    }

    Self& Sized(float width, float height) {
        this->size = {width, height};
        return Placed();
    }
    Self& Sized(float side) { return Sized(side, side); }
    Self& Width(float width) { return Sized(width, this->size.y); }
    Self& Height(float height) { return Sized(this->size.x, height); }

    /// Stretches over the slot. Along a row or a column, boxes that stretch share what the others leave.
    Self& Fill(Margins inset = {}) {
        FillWidth(inset.left, inset.right);
        return FillHeight(inset.top, inset.bottom);
    }
    Self& FillWidth(float left = 0, float right = 0) {
        this->anchorMin.x = 0;
        this->anchorMax.x = 1;
        this->margins.left = left;
        this->margins.right = right;
        return Placed();
    }
    Self& FillHeight(float top = 0, float bottom = 0) {
        this->anchorMin.y = 0;
        this->anchorMax.y = 1;
        this->margins.top = top;
        this->margins.bottom = bottom;
        return Placed();
    }

    Self& Pivot(Vec2 point) {
        this->pivot = point;
        return Placed();
    }
    Self& Floating() {
        this->floats = true;
        return Placed();
    }
    Self& Clipping() {
        this->clips = true;
        return AsSelf();
    }
    Self& TakingTaps() {
        this->takesTaps = true;
        return AsSelf();
    }
    Self& Hidden() {
        this->SetVisible(false);
        return AsSelf();
    }
    Self& Named(std::string name) {
        this->GetNode().name = std::move(name);
        return AsSelf();
    }

protected:
    Self& AsSelf() { return static_cast<Self&>(*this); }

private:
    friend Self;
    /// Only `Self` derives from its own chain, so `AsSelf` casts to what the object is.
    Chained() = default;

    Self& Placed() {
        this->PlaceInParent();
        return AsSelf();
    }
};

/// Where a new element goes: under a node, or under the node of any component.
struct Parent {
    Parent(Node& node) : node(node) {}
    Parent(const Component& component) : node(component.GetNode()) {}

    Node& node;
};

/// Makes a child node with the element `T` on it, in the middle of its parent.
template <std::derived_from<Box> T, typename... Args>
T& Add(Parent parent, std::string name, Args&&... arguments) {
    T& element = parent.node.AddChild(std::move(name)).template Add<T>(std::forward<Args>(arguments)...);
    element.PlaceInParent();
    return element;
}

/// A box that only holds others.
class Area final : public Chained<Area> {};

inline Area& AddArea(Parent parent, std::string name) { return Add<Area>(parent, std::move(name)); }

}  // namespace rt::ui
