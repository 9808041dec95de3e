#pragma once

#include <vector>

#include "runtime/core/Math.hpp"

namespace rt::ui {
class Box;
}

namespace Tolvane::Engine {

/// Bezier curves, walked in equal steps of their parameter.
namespace GeneratePoints {

struct BezierPoint {
    rt::Vec3 Position;
    /// Degrees by which a picture that looks to the left has to turn to follow the curve.
    float Angle = 0;
    /// The curve as a whole runs to the right.
    bool Flip = false;
};

BezierPoint StepBezierPoint(int step, rt::Vec3 origin, rt::Vec3 control, rt::Vec3 destination, int segments);
BezierPoint StepCubicBezierPoint(int step, rt::Vec3 origin, rt::Vec3 control1, rt::Vec3 control2, rt::Vec3 destination,
                                 int segments);

/// The `segments` + 1 points of a quadratic curve, without depth.
std::vector<rt::Vec3> GenerateBezierPoints(rt::Vec3 origin, rt::Vec3 control, rt::Vec3 destination, int segments);

// Each sets how far one edge of a stretching box lies inside its anchors.
void SetLeft(rt::ui::Box& rect, float left);
void SetRight(rt::ui::Box& rect, float right);
void SetTop(rt::ui::Box& rect, float top);
void SetBottom(rt::ui::Box& rect, float bottom);

}  // namespace GeneratePoints

}  // namespace Tolvane::Engine
