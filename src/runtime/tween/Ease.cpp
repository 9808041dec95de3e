#include "runtime/tween/Ease.hpp"

#include "runtime/core/Math.hpp"

namespace rt {
namespace {

// Each shape is written easing in; the other two forms are its mirror and the pair of both.
using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / 0.3f); }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the end.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Four arcs under the same gravity, each half as long as the next.
float Bounce(float t) {
    const float fromEnd = (1 - t) * 2.75f;
    float peak = 0;
    float halfWidth = 1;
    while (fromEnd > peak + halfWidth && halfWidth > 0.125f) {
        peak += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return Quad(halfWidth) - Quad(fromEnd - peak);
}

float Out(Shape shape, float t) { return 1 - shape(1 - t); }
float InOut(Shape shape, float t) { return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2; }

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return Sine(t);
        case Ease::OutSine:    return Out(Sine, t);
        case Ease::InOutSine:  return InOut(Sine, t);
        case Ease::InQuad:     return Quad(t);
        case Ease::OutQuad:    return Out(Quad, t);
        case Ease::InOutQuad:  return InOut(Quad, t);
        case Ease::InCubic:    return Cubic(t);
        case Ease::OutCubic:   return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InExpo:     return Expo(t);
        case Ease::OutExpo:    return Out(Expo, t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return Out(Back, t);
        case Ease::InOutBack:  return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce:  return Out(Bounce, t);
    }
    // clang-format on
    return t;
}

}  // namespace rt
