#pragma once

#include <cstdint>
#include <optional>

#include "runtime/rig/RigPose.hpp"

namespace rt {

/// What a rig is doing at the moment that it is drawn.
struct RigMoment {
    const RigClip* clip = nullptr;
    float time = 0;
    bool loop = false;
    std::uint32_t playCount = 0;  ///< Changes whenever an animation starts or stops.
    double age = 0;               ///< Seconds that the rig has run.
    Vec2 ground;                  ///< Where it stands in its scene, in the pixels of its own pieces.
};

/// Turns the moments at which a rig is drawn into poses: it fades between animations, and paces a gait by the ground
/// covered so that the feet do not slide. None of this feeds back into the rig's clock or events.
class RigPoser {
public:
    explicit RigPoser(const RigData& rig) : pose_(rig), fadingFrom_(rig) {}

    /// The answer is solved, and good until the next call.
    const RigPose& PoseFor(const RigMoment& now);

private:
    /// The time to show of a gait, `seconds` after the last pose.
    float Pace(const RigMoment& now, float seconds);

    RigPose pose_;
    RigPose fadingFrom_;
    std::optional<RigMoment> last_;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;
    float groundSpeed_ = 0;
    float gaitPhase_ = 0;
};

}  // namespace rt
