#pragma once

#include <vector>

#include "runtime/rig/RigData.hpp"

namespace rt {

/// A figure at one instant. It starts at rest, and allocates nothing after that.
class RigPose {
public:
    explicit RigPose(const RigData& rig);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    /// From each bone to pixels around the rig's node, as of the last `Solve`.
    std::vector<Affine> placements;

    /// Takes the pose of `clip` at `time`; the rest pose without a clip.
    void Sample(const RigClip* clip, float time);
    /// Leans towards `other`: a share of 1 takes its bones and alphas. Angles go the short way round.
    void Mix(const RigPose& other, float share);
    void Solve();

    /// The box round the solid pieces that show.
    Rect Measure(const RigSkin& skin) const;
    void Draw(Painter& painter, const Affine& toScreen, const RigSkin& skin, Color tint) const;

private:
    const RigData* rig_;
};

}  // namespace rt
