#pragma once

#include <optional>
#include <vector>

namespace rt {

/// Hands out room in a square: rectangles of similar heights stand side by side on shelves.
class ShelfPacker {
public:
    struct Spot {
        int x;
        int y;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    std::optional<Spot> Place(int width, int height);

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth = 0;
    };

    int side_;
    int usedHeight_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace rt
