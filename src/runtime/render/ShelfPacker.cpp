/*
 * Places each rectangle on the lowest shelf that has room for it, or on a new shelf above the
 * others; room is never given back.
 */
#include "runtime/render/ShelfPacker.hpp"

namespace rt {

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
    if (width > side_) return std::nullopt;

    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = height <= shelf.height && shelf.usedWidth + width <= side_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    constexpr int kHeightStep = 8;
    // Rounds up to a multiple of 8, so 17 becomes 24. A shelf higher than 36 then counts as
    // wasteful, but still serves when no new one fits.
    const int newHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    const bool wastesRoom = !best || best->height > newHeight * 3 / 2;
    if (wastesRoom && usedHeight_ + newHeight <= side_) {
        best = &shelves_.emplace_back(Shelf{usedHeight_, newHeight});
        usedHeight_ += newHeight;
    }
    if (!best) return std::nullopt;

    const Spot spot{best->usedWidth, best->y};
    best->usedWidth += width;
    return spot;
}

}  // namespace rt
