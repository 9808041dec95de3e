#include "runtime/rig/RigPoser.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr float kFadeToRest = 0.15f;

/// A pose older than this is too stale to fade or pace from.
constexpr float kLongestGap = 0.2f;

/// Movement comes in fixed steps and drawing does not, so the speed is averaged over about this many seconds.
constexpr float kSpeedSmoothing = 0.08f;

/// The range within which a gait follows the ground, as multiples of its own pace. A figure that hardly moves at all
/// is running on the spot, as on a card, and keeps its own pace.
constexpr float kOnTheSpot = 0.1f;
constexpr float kSlowestPace = 0.35f;
constexpr float kFastestPace = 2.5f;

}  // namespace

const RigPose& RigPoser::PoseFor(const RigMoment& now) {
    if (last_ && now.age - last_->age > kLongestGap) last_.reset();
    const float seconds = last_ ? static_cast<float>(now.age - last_->age) : 0;

    if (!last_) {
        fadeLeft_ = 0;
    } else if (now.playCount != last_->playCount && !(now.loop && last_->loop && now.clip == last_->clip)) {
        fadingFrom_ = pose_;
        fadeLeft_ = fadeLength_ = now.clip ? now.clip->fade : kFadeToRest;
    }
    fadeLeft_ -= seconds;

    const bool isGait = now.clip && now.loop && now.clip->stride > 0;
    pose_.Sample(now.clip, isGait ? Pace(now, seconds) : now.time);
    if (fadeLeft_ > 0) pose_.Mix(fadingFrom_, fadeLeft_ / fadeLength_);
    pose_.Solve();
    last_ = now;
    return pose_;
}

float RigPoser::Pace(const RigMoment& now, float seconds) {
    const RigClip& gait = *now.clip;
    const float ownSpeed = gait.stride / gait.duration;
    if (!last_ || last_->clip != now.clip) {
        groundSpeed_ = ownSpeed;
        gaitPhase_ = now.time / gait.duration;
    } else if (seconds > 0) {
        const float measured = std::min((now.ground - last_->ground).Length() / seconds, 2 * kFastestPace * ownSpeed);
        groundSpeed_ = Lerp(groundSpeed_, measured, Clamp01(seconds / kSpeedSmoothing));
        const float ratio = groundSpeed_ / ownSpeed;
        const float pace = ratio < kOnTheSpot ? 1 : std::clamp(ratio, kSlowestPace, kFastestPace);
        gaitPhase_ = std::fmod(gaitPhase_ + pace * seconds / gait.duration, 1.0f);
    }
    return gaitPhase_ * gait.duration;
}

}  // namespace rt
