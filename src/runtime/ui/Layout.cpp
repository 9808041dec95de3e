/*
 * Walks the nodes from the top down, so that a box has its final rectangle before that rectangle
 * becomes the slot of its children.
 */
#include "runtime/ui/Layout.hpp"

#include "runtime/ui/Canvas.hpp"

namespace rt::ui {

Rect Layout::GetSlotOf(const Node& node) {
    const Box* above = node.GetParent() && !Canvas::IsOn(node) ? node.GetParent()->FindAbove<Box>() : nullptr;
    return above ? above->GetRect() : Rect::Around({}, GetCanvasSize());
}

void Layout::Run(Node& root, Search search) { Visit(root, GetSlotOf(root), false, search); }

void Layout::Visit(Node& node, Rect slot, bool isPlaced, Search search) {
    bool arranged = false;
    if (Box* box = node.Find<Box>()) {
        // A child already placed by its parent's ArrangeChildren keeps that place; one that floats
        // is placed in the slot all the same.
        if (!isPlaced || box->floats) box->PlaceIn(slot, box->GetFreeWidthIn(slot.width));
        slot = box->GetRect();
        arranged = box->ArrangeChildren();
    }
    for (const auto& child : node.GetChildren()) {
        if (search == Search::Active && !child->IsActiveSelf()) continue;
        if (!Canvas::IsOn(*child)) Visit(*child, slot, arranged, search);
    }
}

}  // namespace rt::ui
