#pragma once

#include <optional>
#include <vector>

#include "runtime/render/Drawable.hpp"

namespace rt {

class Node;

/// Finds the running drawables of both scene trees and draws them from back to front.
class WorldPass {
public:
    /// `backdrop` draws the layers below 0.
    void Draw(Painter& backdrop, Painter& foreground, const Affine& worldToScreen);
    /// The running drawables in the order in which `Draw` would draw them now.
    std::vector<const Drawable*> ListInOrder();

private:
    /// The place of a drawable, or of its whole group, in the order.
    struct Depth {
        int layer;
        float y;
        float z;
        std::size_t found;
    };

    struct Item {
        Depth depth;
        Drawable* drawable;
        Affine nodeToWorld;
    };

    /// Fills `items_` in the order of drawing.
    void Collect();
    void Gather(const Node& node, const Affine& parentToWorld, float parentZ, std::optional<Depth> group);

    std::vector<Item> items_;
};

}  // namespace rt
