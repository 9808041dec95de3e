#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.hpp"
#include "runtime/render/Painter.hpp"

namespace rt {

class Json;

/// Where a bone is, relative to its parent: in pixels with y up, and degrees counter-clockwise.
struct BonePose {
    float x = 0;
    float y = 0;
    float angle = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct RigBone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    BonePose rest;
};

/// What a slot shows: one of the rig's pieces, or none.
struct SlotPose {
    std::optional<std::size_t> piece;
    float alpha = 1;
};

/// A place for a piece on a bone. Slots are drawn in their order, the first one at the back.
struct RigSlot {
    std::string name;
    std::size_t bone = 0;
    SlotPose rest;
    Blend blend = Blend::Normal;
};

/// A picture for each of the rig's pieces; an empty one for a piece that this skin goes without.
struct RigSkin {
    std::string name;
    std::vector<Picture> pictures;
    Rect bounds;  ///< At rest, with the rig's scale.
};

/// A number over time: straight between its keys, level before the first and after the last.
struct RigCurve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;

    float At(float time) const;
};

/// One named animation. Whatever it has no track for stays at rest.
struct RigClip {
    struct BoneTrack {
        std::size_t bone = 0;
        float BonePose::* property = nullptr;
        RigCurve curve;
    };

    struct AlphaTrack {
        std::size_t slot = 0;
        RigCurve curve;
    };

    struct PieceSwap {
        float time = 0;
        std::size_t slot = 0;
        std::optional<std::size_t> piece;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    float fade = 0;    ///< Seconds that it takes to blend in.
    float stride = 0;  ///< For a gait, the pixels of ground that one loop covers.
    std::vector<BoneTrack> boneTracks;
    std::vector<AlphaTrack> alphaTracks;
    std::vector<PieceSwap> swaps;  ///< Those of one slot are in order of time, as the events are.
    std::vector<Event> events;
};

/// The contents of a rig file, shared by every figure made from it.
struct RigData {
    /// Reads an asset such as "Rigs/sword", once in a run. Throws `DataError` or `JsonError`, naming file and place.
    static std::shared_ptr<const RigData> Load(std::string_view path);
    static std::shared_ptr<const RigData> Read(const Json& document);

    float scale = 1;
    float tilt = 1;  ///< The share of its node's rotation that the figure follows.
    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;
    std::vector<std::string> pieces;
    std::vector<RigSkin> skins;  ///< At least one.
    std::vector<RigClip> clips;

    const RigSkin* FindSkin(std::string_view name) const;
    const RigClip* FindClip(std::string_view name) const;
};

}  // namespace rt
