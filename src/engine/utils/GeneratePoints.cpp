/*
 * Evaluates quadratic and cubic Bezier curves at evenly spaced parameters. The step functions
 * answer for a single step, while GenerateBezierPoints samples a whole quadratic curve through the
 * same helpers. The setters each write one margin of a UI box.
 */
#include "engine/utils/GeneratePoints.hpp"

#include <algorithm>

#include "runtime/ui/Box.hpp"

namespace Tolvane::Engine {

namespace GeneratePoints {
namespace {

// Runs from 0 at step 0 to about 1 at step `segments`, which must not be 0; step 1 of 4 gives
// 0.25.
float ParameterOf(int step, int segments) { return 1.0f / static_cast<float>(segments) * static_cast<float>(step); }

rt::Vec3 Quadratic(float t, rt::Vec3 origin, rt::Vec3 control, rt::Vec3 destination) {
    const float u = 1 - t;
    return origin * (u * u) + control * (2 * t * u) + destination * (t * t);
}

// A tangent (-1, 0) gives 0, (0, 1) gives -90 and (0, -1) gives 90. One that is too short has no
// direction and gives 0.
float AngleFromLeft(rt::Vec2 tangent) {
    const float length = tangent.Length();
    if (length < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would answer NaN.
    const float degrees = std::acos(std::clamp(-tangent.x / length, -1.0f, 1.0f)) / rt::kRadiansPerDegree;
    return tangent.y >= 0 ? -degrees : degrees;
}

}  // namespace

BezierPoint StepBezierPoint(int step, rt::Vec3 origin, rt::Vec3 control, rt::Vec3 destination, int segments) {
    const float t = ParameterOf(step, segments);
    // Half the derivative; the factor 2 would not change the direction.
    const rt::Vec3 tangent = control - origin + (destination - control * 2 + origin) * t;
    return {Quadratic(t, origin, control, destination), AngleFromLeft(tangent.XY()), origin.x < destination.x};
}

BezierPoint StepCubicBezierPoint(int step, rt::Vec3 origin, rt::Vec3 control1, rt::Vec3 control2, rt::Vec3 destination,
                                 int segments) {
    const float t = ParameterOf(step, segments);
    const float u = 1 - t;
    const rt::Vec3 position =
        origin * (u * u * u) + control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + destination * (t * t * t);
    const rt::Vec3 tangent = (control1 - origin) * (3 * u * u) + (control2 - control1) * (6 * t * u) +
                             (destination - control2) * (3 * t * t);
    return {position, AngleFromLeft(tangent.XY()), origin.x < destination.x};
}

std::vector<rt::Vec3> GenerateBezierPoints(rt::Vec3 origin, rt::Vec3 control, rt::Vec3 destination, int segments) {
    std::vector<rt::Vec3> points;
    points.reserve(std::max(segments, 0) + 1);
    for (int step = 0; step < segments; ++step) {
        points.emplace_back(Quadratic(ParameterOf(step, segments), origin, control, destination).XY());
    }
    // Added as given instead of computed at t = 1, so rounding cannot miss the end; with
    // `segments` at 0 or less it is the only point.
    points.emplace_back(destination.XY());
    return points;
}

void SetLeft(rt::ui::Box& rect, float left) { rect.margins.left = left; }

void SetRight(rt::ui::Box& rect, float right) { rect.margins.right = right; }

void SetTop(rt::ui::Box& rect, float top) { rect.margins.top = top; }

void SetBottom(rt::ui::Box& rect, float bottom) { rect.margins.bottom = bottom; }

}  // namespace GeneratePoints

}  // namespace Tolvane::Engine
