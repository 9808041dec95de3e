/*
 * Turns a rig's rest values and a clip into bone transforms, bounds and draw calls. `Sample` fills
 * `bones` and `slots`, `Mix` can then bend them towards another pose, and `Solve` derives the
 * `placements` that `Measure` and `Draw` read, so a changed bone shows only after the next
 * `Solve`. The rig is kept by pointer and must outlive the pose.
 */
#include "runtime/rig/RigPose.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

// The vectors get their sizes here, and the other methods only overwrite elements. `placements`
// still needs a `Solve`.
RigPose::RigPose(const RigData& rig)
    : bones(rig.bones.size()), slots(rig.slots.size()), placements(rig.bones.size()), rig_(&rig) {
    Sample(nullptr, 0);
}

void RigPose::Sample(const RigClip* clip, float time) {
    // Everything returns to rest first, since a clip writes only what it has tracks for and the
    // rest would keep values of the last sample.
    for (std::size_t index = 0; index < bones.size(); ++index) bones[index] = rig_->bones[index].rest;
    for (std::size_t index = 0; index < slots.size(); ++index) slots[index] = rig_->slots[index].rest;
    if (!clip) return;

    for (const auto& track : clip->boneTracks) bones[track.bone].*track.property = track.curve.At(time);
    for (const auto& track : clip->alphaTracks) slots[track.slot].alpha = track.curve.At(time);
    // The last swap that is due wins: with swaps of one slot at 0.2 and 0.5, time 0.4 shows the
    // first one's piece.
    for (const auto& swap : clip->swaps) {
        if (swap.time <= time) slots[swap.slot].piece = swap.piece;
    }
}

void RigPose::Mix(const RigPose& other, float share) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        BonePose& bone = bones[index];
        const BonePose& goal = other.bones[index];
        bone.x = Lerp(bone.x, goal.x, share);
        bone.y = Lerp(bone.y, goal.y, share);
        // From 350 to 10 degrees the difference of -340 becomes 20, so a share of 0.5 gives 360
        // and not 180.
        bone.angle += std::remainder(goal.angle - bone.angle, 360.0f) * share;
        bone.scaleX = Lerp(bone.scaleX, goal.scaleX, share);
        bone.scaleY = Lerp(bone.scaleY, goal.scaleY, share);
    }
    // Pieces cannot be blended, so each slot keeps its own.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].alpha = Lerp(slots[index].alpha, other.slots[index].alpha, share);
    }
}

void RigPose::Solve() {
    const Affine root = Affine::Place({}, 0, {rig_->scale, rig_->scale});
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const BonePose& bone = bones[index];
        const auto parent = rig_->bones[index].parent;
        // A parent comes earlier in the list, so its placement is already solved in this pass.
        placements[index] = (parent ? placements[*parent] : root) *
                            Affine::Place({bone.x, bone.y}, bone.angle, {bone.scaleX, bone.scaleY});
    }
}

Rect RigPose::Measure(const RigSkin& skin) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 min{kFar, kFar};
    Vec2 max{-kFar, -kFar};
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const auto& [piece, alpha] = slots[index];
        const RigSlot& slot = rig_->slots[index];
        if (!piece || alpha <= 0 || slot.blend != Blend::Normal || !skin.pictures[*piece]) continue;
        const Rect box = skin.pictures[*piece].GetBounds();
        // On a turned bone any of the four corners can be the outermost, so two would not do.
        for (const Vec2 corner : {box.Min(), box.Max(), Vec2{box.x, box.Max().y}, Vec2{box.Max().x, box.y}}) {
            const Vec2 point = placements[slot.bone].Apply(corner);
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
    }
    // If nothing was counted, the box is still inside out and the result is an empty one.
    return min.x <= max.x ? Rect::Between(min, max) : Rect{};
}

void RigPose::Draw(Painter& painter, const Affine& toScreen, const RigSkin& skin, Color tint) const {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const auto& [piece, alpha] = slots[index];
        if (!piece || alpha <= 0) continue;
        const RigSlot& slot = rig_->slots[index];
        painter.Draw(toScreen * placements[slot.bone], skin.pictures[*piece], tint.WithAlpha(tint.a * alpha),
                     slot.blend);
    }
}

}  // namespace rt
