#pragma once

#include "runtime/core/Math.hpp"

namespace Tolvane::Engine {

namespace DistanceXY {

/// The squared distance in the plane, with which every range test compares a squared range.
constexpr float DistancePower2(rt::Vec3 a, rt::Vec3 b) { return (a.XY() - b.XY()).LengthSquared(); }

}  // namespace DistanceXY

/// The field is simulated along the x axis and drawn on a slant.
namespace RotationPosition {

// The slant of 25 degrees.
inline constexpr float Rad = 0.43633199f;
inline constexpr float CosRad = 0.9063078f;
inline constexpr float SinRad = 0.42261827f;
inline constexpr float TanRad = 0.46630767f;
inline constexpr float Tan = TanRad;

constexpr rt::Vec3 GetRotatePosition(rt::Vec3 v) {
    return {v.x * CosRad - v.y * SinRad, v.x * SinRad + v.y * CosRad, v.z};
}

/// Where a point of the field is drawn. What is to appear `h` above a unit lies at the offset (h, h) from it.
constexpr rt::Vec3 CartesianToIsometric(rt::Vec3 v) { return {v.x - v.y, (v.x + v.y) * 0.5f, v.z}; }

/// The point of the field that is drawn at `v`.
constexpr rt::Vec3 IsometricToCartesian(rt::Vec3 v) { return {v.y + v.x * 0.5f, v.y - v.x * 0.5f, v.z}; }

}  // namespace RotationPosition

}  // namespace Tolvane::Engine
