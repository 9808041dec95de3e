/*
 * Finds where on a straight track a camera sees a group of boxes whole and clear of the HUD. As
 * the camera moves by t, a box moves through the view by -t * direction, so each condition on one
 * of its edges holds for one interval of t. Solve finds that interval and Place intersects four of
 * them. FindClearSight then intersects the spans in which the boxes are in view and picks the
 * widest gap between those in which the cover hides one.
 */
#include "battle/screen/FieldSight.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Tolvane::FieldSight {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

struct Span {
    float from = -kEndless;
    float to = kEndless;

    bool IsEmpty() const { return from >= to; }
    Span Within(Span other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
};

/// The t for which `start - t * speed` lies between `low` and `high`.
Span Solve(float start, float speed, float low, float high) {
    if (speed == 0) return start >= low && start <= high ? Span{} : Span{0, 0};
    // With start 5, speed 2 and limits -3 and 3, a is 4 and b is 1, so t runs from 1 to 4. A
    // negative speed swaps the two, hence the min and max. An infinite limit leaves that side
    // open.
    const float a = (start - low) / speed;
    const float b = (start - high) / speed;
    return {std::min(a, b), std::max(a, b)};
}

/// Where `box`, seen from the middle of the view, lies inside `area`; with `touching`, also where it only overlaps it.
Span Place(const rt::Rect& box, const Track& track, const rt::Rect& area, bool touching) {
    const rt::Vec2 min = box.Min() - track.origin;
    const rt::Vec2 max = box.Max() - track.origin;
    // To overlap, the box's near edge has to be before the area's far edge and its far edge past
    // the area's near one. To lie inside, each edge is held against the area's edge on the same
    // side.
    if (touching) {
        return Solve(min.x, track.direction.x, -kEndless, area.Max().x)
            .Within(Solve(max.x, track.direction.x, area.x, kEndless))
            .Within(Solve(min.y, track.direction.y, -kEndless, area.Max().y))
            .Within(Solve(max.y, track.direction.y, area.y, kEndless));
    }
    return Solve(min.x, track.direction.x, area.x, kEndless)
        .Within(Solve(max.x, track.direction.x, -kEndless, area.Max().x))
        .Within(Solve(min.y, track.direction.y, area.y, kEndless))
        .Within(Solve(max.y, track.direction.y, -kEndless, area.Max().y));
}

}  // namespace

std::optional<Stretch> FindClearSight(std::span<const rt::Rect> boxes, const Track& track, rt::Vec2 halfSize,
                                      std::span<const rt::Rect> cover) {
    const rt::Rect view = rt::Rect::Between(-halfSize, halfSize);
    Span inView;
    std::vector<Span> hidden;
    for (const rt::Rect& box : boxes) {
        inView = inView.Within(Place(box, track, view, false));
        for (const rt::Rect& covered : cover) {
            if (const Span span = Place(box, track, covered, true); !span.IsEmpty()) hidden.push_back(span);
        }
    }
    // A group too large for the view leaves the ends crossed, and an empty group leaves them
    // infinite.
    if (inView.from > inView.to || !std::isfinite(inView.from) || !std::isfinite(inView.to)) return std::nullopt;

    std::ranges::sort(hidden, {}, &Span::from);
    std::optional<Span> best;
    float from = inView.from;
    const auto consider = [&](float to) {
        to = std::min(to, inView.to);
        if (to >= from && (!best || to - from > best->to - best->from)) best = Span{from, to};
    };
    // Sweeps from left to right, with `from` as the end of all that is hidden so far. In view from
    // 0 to 10 and hidden from 2 to 4 and 3 to 6, the gaps are 0 to 2 and 6 to 10, and the second
    // wins. Of equal gaps the first is kept.
    for (const Span& span : hidden) {
        consider(span.from);
        from = std::max(from, span.to);
    }
    consider(inView.to);
    if (!best) return std::nullopt;
    return Stretch{best->from, best->to};
}

}  // namespace Tolvane::FieldSight
