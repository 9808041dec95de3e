/*
 * Defines the space that canvases share and ties it to the screen's pixels. A canvas registers
 * with the Interface when it wakes, and from then on is laid out, drawn and hit-tested from there.
 */
#include "runtime/ui/Canvas.hpp"

#include "runtime/render/Screen.hpp"
#include "runtime/ui/Interface.hpp"

namespace rt::ui {

Canvas::Canvas(int sortOrder) : sortOrder(sortOrder) {
    anchorMin = kBottomLeft;
    anchorMax = kTopRight;
}

bool Canvas::IsOn(const Node& node) {
    // Asked of every node in every frame, and much cheaper than a cast.
    for (const auto& held : node.GetComponents()) {
        const Component& component = *held;
        // Canvas is final, so comparing the exact type misses nothing.
        if (&typeid(component) == &typeid(Canvas)) return true;
    }
    return false;
}

void Canvas::OnWake() { GetInterface().Register(*this); }

Canvas& AddCanvas(Parent parent, std::string name, int sortOrder, std::string tag) {
    Canvas& canvas = Add<Canvas>(parent, std::move(name), sortOrder);
    canvas.GetNode().tag = std::move(tag);
    return canvas;
}

void SafeBox::OnUpdate() {
    const Screen& screen = GetScreen();
    // Anchors are shares of the parent: a safe area from 100 to 1900 on a screen 2000 pixels wide
    // gives 0.05 and 0.95.
    const Vec2 sharePerPixel{1 / screen.size.x, 1 / screen.size.y};
    anchorMin = screen.safeArea.Min() * sharePerPixel;
    anchorMax = screen.safeArea.Max() * sharePerPixel;
}

Vec2 GetCanvasSize() { return {Screen::kLayoutHeight * GetScreen().Aspect(), Screen::kLayoutHeight}; }

Affine CanvasToScreen() {
    const Screen& screen = GetScreen();
    return Affine::Place(screen.size / 2, 0, Vec2{1, 1} * screen.PixelsPerLayoutUnit());
}

void LayOut() { GetInterface().LayOut(Search::All); }

void Reparent(Node& node, Parent parent) {
    // The first layout makes the old position current. The second lets the new parent place the
    // node, and only then is the position put back, or that layout could move it again.
    LayOut();
    const Vec3 position = node.GetWorldPosition();
    node.SetParent(parent.node, Keep::WorldPlacement);
    LayOut();
    node.SetWorldPosition(position);
}

}  // namespace rt::ui
