/*
 * Provides small value types for geometry in the plane and for colours, with no shared state and
 * no required order of calls. Rectangles are built from vectors and keep a negative size instead
 * of correcting it, which their overlap test rests on. Affine mappings hold vectors as well, and
 * compose and invert by sending axes and origins through their own apply methods.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;

/// Float equality as the game means it: within a millionth of the larger magnitude.
inline bool NearlyEqual(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so two zeros need the second bound: their own tolerance is 0, and
    // 0 < 0 would call them different.
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: `t` outside 0..1 overshoots.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // From 2 to 6, a `t` of 0.5 gives 4 and 1.5 gives 8.
    return from + (to - from) * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// The zero vector for one too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        // The threshold also keeps the division away from zero. {3, 4} has length 5 and gives
        // {0.6, 0.8}.
        return length > 1e-5f ? *this / length : Vec2{};
    }
};

/// A point in the plane with a depth. The depth only orders drawing: larger is farther away.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 plane, float z = 0) : x(plane.x), y(plane.y), z(z) {}

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 XY() const { return {x, y}; }
    // Counts the depth too: {3, 4, 12} has length 13, but its `XY()` has length 5. Take `XY()`
    // first for a distance in the plane.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
};

/// An upright rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Does not sort its corners: a `max` below `min` gives a negative size, which `IsEmpty`
    // reports and `Overlaps` relies on.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool Contains(Vec2 point) const {
        // The lower edges belong to the rectangle and the upper ones do not, so a point on the
        // edge between two neighbours is in just one of them.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr Rect Intersection(const Rect& other) const {
        // For x ranges 0..4 and 6..10 this takes the larger start, 6, and the smaller end, 4, so
        // the width is -2 and the result is empty. Rectangles that only touch get a width or
        // height of 0 and do not overlap either.
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives 1, 128/255 and 0. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha with the rest and does not clamp; `WithAlpha` changes the opacity alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A mapping of the plane: where the two axes and the origin go. `a * b` applies `b` first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        const float sine = std::sin(degrees * kRadiansPerDegree);
        // Each axis takes its own factor: 90 degrees with scale {2, 1} sends {1, 0} to about {0,
        // 2} and {0, 1} to about {-1, 0}, before the move.
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    // Leaves the origin out, so a move does not change a direction.
    constexpr Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }
    constexpr Affine operator*(const Affine& first) const {
        // The axes are directions and take no move; the origin is a point and does.
        return {ApplyToDirection(first.xAxis), ApplyToDirection(first.yAxis), Apply(first.origin)};
    }

    /// A mapping that flattens the plane has no inverse; the answer then only undoes its move.
    constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        Affine inverse;
        if (determinant != 0) {
            // Doubling with the origin at {10, 0} has determinant 4, so this axis becomes {2, 0} /
            // 4 = {0.5, 0}.
            inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
            inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
        }
        // Needs the axes set above, so it comes last. In the same example the origin becomes {-5,
        // 0}, and {12, 0} goes back to {1, 0}.
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }
};

}  // namespace rt
