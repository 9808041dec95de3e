#pragma once

namespace rt {

/// How a change is spread over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change that is done at share `t` of the time; exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float t);

}  // namespace rt
