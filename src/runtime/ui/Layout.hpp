#pragma once

#include "runtime/ui/Box.hpp"

namespace rt::ui {

/// The pass that gives every box its size and its place. A node without a box hands its own slot on.
class Layout {
public:
    /// The rectangle of the nearest box above `node`; the screen's when there is none.
    static Rect GetSlotOf(const Node& node);

    /// Lays out `root` and what hangs under it, up to any further canvas.
    static void Run(Node& root, Search search);

private:
    static void Visit(Node& node, Rect slot, bool isPlaced, Search search);
};

}  // namespace rt::ui
