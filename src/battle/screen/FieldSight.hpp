#pragma once

#include <optional>
#include <span>

#include "runtime/core/Math.hpp"

/// Where a camera that runs along one line has to stand to show a group of things whole, clear of the HUD.
namespace Tolvane::FieldSight {

/// The middle of the view is at `origin + t * direction`, for some t. The direction points right, and up or level.
struct Track {
    rt::Vec2 origin;
    rt::Vec2 direction;
};

/// A stretch of the track, from `from` to `to`.
struct Stretch {
    float from = 0;
    float to = 0;
};

/// Where every box lies wholly inside a view of `halfSize`, and overlaps none of `cover`, which is given from the
/// middle of the view, as it stays on the screen: the longest stretch of the track where that holds, or nothing.
std::optional<Stretch> FindClearSight(std::span<const rt::Rect> boxes, const Track& track, rt::Vec2 halfSize,
                                      std::span<const rt::Rect> cover);

}  // namespace Tolvane::FieldSight
