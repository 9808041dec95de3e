/*
 * Turns a JSON document into the constant `RigData` that rigs share, and answers look-ups in it.
 * `Load` keeps one result for each path, and `Read` leaves the work to `RigReader`, which resolves
 * names into indices and reports a bad value at its place in the document. The order of reading
 * matters: slots refer to bones and pieces, and clips refer to bones, slots and pieces, so each
 * must follow what it names. The bounds come last, from the solved rest pose.
 */
#include "runtime/rig/RigData.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/rig/RigPose.hpp"

namespace rt {
namespace {

// For clips that do not give a `fade` of their own.
constexpr float kDefaultFade = 0.1f;

// Ties a name in the document to the field it sets. Rest poses and bone tracks both go through
// this table, so a property added to it works in both.
struct BoneProperty {
    std::string_view name;
    float BonePose::* member;
};

constexpr std::array<BoneProperty, 5> kBoneProperties{{{"x", &BonePose::x},
                                                       {"y", &BonePose::y},
                                                       {"angle", &BonePose::angle},
                                                       {"scale_x", &BonePose::scaleX},
                                                       {"scale_y", &BonePose::scaleY}}};

// Points into `items`, or is null when nothing matches. The pointer holds only until the container
// grows.
template <typename Items>
auto FindNamed(const Items& items, std::string_view name) {
    const auto match = std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
    return match == items.end() ? nullptr : &*match;
}

// The index is a distance from `items.data()`, so `Items` has to be contiguous, as a vector or an
// array is.
template <typename Items>
std::size_t IndexOfNamed(const Items& items, std::string_view name, std::string_view kind, const Json& place) {
    const auto* match = FindNamed(items, name);
    if (!match) place.Fail(fmt::format("unknown {} \"{}\"", kind, name));
    return static_cast<std::size_t>(match - items.data());
}

// Has to run before the record joins `items`, or it would find itself. The reference belongs to
// the document.
template <typename Items>
const std::string& ReadNewName(const Items& items, const Json& record) {
    const Json& name = record["name"];
    if (FindNamed(items, name.AsString())) name.Fail(fmt::format("\"{}\" is used twice", name.AsString()));
    return name.AsString();
}

// A section that is absent reads as an empty one, which makes it optional.
std::span<const JsonMember> MembersOf(const Json& record, std::string_view name) {
    const Json* object = record.Find(name);
    return object ? object->Members() : std::span<const JsonMember>();
}

/// Calls `take(time, value)` for each key of a flat list of times and values.
template <typename Take>
void ReadKeys(const Json& list, float duration, Take take) {
    const std::span<const Json> items = list.Items();
    // The list [0, 5, 0.4, 8] holds two keys: 5 at 0 and 8 at 0.4. Because an empty list fails, a
    // curve read here has at least one key, which `RigCurve::At` needs.
    if (items.empty() || items.size() % 2 != 0) list.Fail("expected pairs of a time and a value");
    float earliest = 0;
    for (std::size_t index = 0; index < items.size(); index += 2) {
        const float time = items[index].AsFloat();
        // Equal times are allowed and make a jump: of two keys at 0.5, `RigCurve::At` answers with
        // the second from 0.5 on.
        if (time < earliest || time > duration) items[index].Fail("times must rise from 0 to the duration");
        take(time, items[index + 1]);
        earliest = time;
    }
}

RigCurve ReadCurve(const Json& list, float duration) {
    RigCurve curve;
    ReadKeys(list, duration,
             [&curve](float time, const Json& value) { curve.keys.push_back({time, value.AsFloat()}); });
    return curve;
}

/// Builds a `RigData`, turning names into indices as it goes.
class RigReader {
public:
    // Callable only on an rvalue, because it moves `rig_` out and leaves the reader spent.
    RigData Read(const Json& document) && {
        rig_.scale = document.Get("scale", 1.0f);
        rig_.tilt = document.Get("tilt", 1.0f);
        for (const Json& bone : document["bones"].Items()) ReadBone(bone);
        ReadSkins(document);
        for (const Json& slot : document["slots"].Items()) ReadSlot(slot);
        for (const auto& [name, clip] : MembersOf(document, "animations")) ReadClip(name, clip);

        RigPose rest(rig_);
        rest.Solve();
        // Measured once here, so `Rig::GetBounds` and the visibility test need no pose.
        for (RigSkin& skin : rig_.skins) skin.bounds = rest.Measure(skin);
        return std::move(rig_);
    }

private:
    void ReadBone(const Json& record) {
        RigBone bone;
        bone.name = ReadNewName(rig_.bones, record);
        if (const Json* parent = record.Find("parent")) {
            // Only bones already read are searched, so a parent has a lower index than its child
            // and no cycle can form.
            bone.parent = IndexOfNamed(rig_.bones, parent->AsString(), "earlier bone", *parent);
        }
        // A property the record leaves out keeps its value from `BonePose`.
        for (const auto& [name, member] : kBoneProperties) bone.rest.*member = record.Get(name, bone.rest.*member);
        rig_.bones.push_back(std::move(bone));
    }

    void ReadSkins(const Json& document) {
        // Holds the pieces that the skins have in common. Each named skin starts as a copy and may
        // replace some of them; without named skins this becomes the only one.
        RigSkin common;
        Dress(common, MembersOf(document, "pieces"));
        for (const auto& [name, pieces] : MembersOf(document, "skins")) {
            RigSkin& skin = rig_.skins.emplace_back(common);
            skin.name = name;
            Dress(skin, pieces.Members());
        }
        if (rig_.skins.empty()) rig_.skins.push_back(std::move(common));
        // A later skin may have brought new pieces. Widening them all lets a piece's index be used
        // in any skin; those it has no picture for stay default-made.
        for (RigSkin& skin : rig_.skins) skin.pictures.resize(rig_.pieces.size());
    }

    void Dress(RigSkin& skin, std::span<const JsonMember> pieces) {
        for (const auto& [name, path] : pieces) {
            const std::size_t piece = IndexOfPiece(name);
            if (piece == rig_.pieces.size()) rig_.pieces.push_back(name);
            skin.pictures.resize(rig_.pieces.size());
            try {
                skin.pictures[piece] = Picture(path.AsString());
            } catch (const DataError& error) {
                // Raised again at the path's place in the document, which the picture's own error
                // does not know.
                path.Fail(error.what());
            }
        }
    }

    // For an unknown name the answer is `rig_.pieces.size()`, which is also the index that a new
    // piece will get.
    std::size_t IndexOfPiece(std::string_view name) const {
        return static_cast<std::size_t>(std::find(rig_.pieces.begin(), rig_.pieces.end(), name) - rig_.pieces.begin());
    }

    std::optional<std::size_t> ReadPiece(const Json& name) const {
        // Null is a valid choice and means no piece, whereas an unknown name fails.
        if (name.IsNull()) return std::nullopt;
        const std::size_t piece = IndexOfPiece(name.AsString());
        if (piece == rig_.pieces.size()) name.Fail(fmt::format("no skin has the piece \"{}\"", name.AsString()));
        return piece;
    }

    void ReadSlot(const Json& record) {
        // Without a `piece` entry the slot takes the piece that bears its own name, which then has
        // to exist.
        const Json* piece = record.Find("piece");
        rig_.slots.push_back({.name = ReadNewName(rig_.slots, record),
                              .bone = IndexOfNamed(rig_.bones, record["bone"].AsString(), "bone", record["bone"]),
                              .rest = {ReadPiece(piece ? *piece : record["name"]), record.Get("alpha", 1.0f)},
                              .blend = record.Get("additive", false) ? Blend::Additive : Blend::Normal});
    }

    void ReadClip(const std::string& name, const Json& record) {
        RigClip& clip = rig_.clips.emplace_back();
        clip.name = name;
        clip.duration = record["duration"].AsFloat();
        // `Rig::Advance` takes the duration off once per loop; with a duration of 0 a looping clip
        // would never leave it.
        if (clip.duration < 0.01f) record["duration"].Fail("must be at least 0.01 seconds");
        clip.fade = record.Get("fade", kDefaultFade);
        clip.stride = record.Get("stride", 0.0f);

        for (const auto& [bone, tracks] : MembersOf(record, "bones")) {
            ReadBoneTracks(clip, IndexOfNamed(rig_.bones, bone, "bone", tracks), tracks);
        }
        for (const auto& [slot, tracks] : MembersOf(record, "slots")) {
            ReadSlotTracks(clip, IndexOfNamed(rig_.slots, slot, "slot", tracks), tracks);
        }
        if (const Json* events = record.Find("events")) {
            // `ReadKeys` insists on rising times, and `Rig::RaiseEventsUpTo` relies on that order
            // to stop at the first event still to come.
            ReadKeys(*events, clip.duration,
                     [&clip](float time, const Json& event) { clip.events.push_back({time, event.AsString()}); });
        }
    }

    static void ReadBoneTracks(RigClip& clip, std::size_t bone, const Json& tracks) {
        for (const auto& [property, keys] : tracks.Members()) {
            const auto member = kBoneProperties[IndexOfNamed(kBoneProperties, property, "property", keys)].member;
            clip.boneTracks.push_back({bone, member, ReadCurve(keys, clip.duration)});
        }
    }

    void ReadSlotTracks(RigClip& clip, std::size_t slot, const Json& tracks) const {
        for (const auto& [property, keys] : tracks.Members()) {
            if (property == "alpha") {
                clip.alphaTracks.push_back({slot, ReadCurve(keys, clip.duration)});
            } else if (property == "piece") {
                // The swaps of all slots share one list, which is in order of time within a slot
                // but not from one slot to the next.
                ReadKeys(keys, clip.duration,
                         [&](float time, const Json& piece) { clip.swaps.push_back({time, slot, ReadPiece(piece)}); });
            } else {
                keys.Fail(fmt::format("unknown property \"{}\"", property));
            }
        }
    }

    RigData rig_;
};

// Keeps what has been loaded by path. `std::less<>` lets a `string_view` be looked up without
// making a string.
struct RigLibrary {
    std::map<std::string, std::shared_ptr<const RigData>, std::less<>> rigs;
};

}  // namespace

// Holds the first value before the first key and the last value after the last key, and runs
// straight in between: with 10 at 0 and 20 at 0.5, time 0.2 gives 14.
float RigCurve::At(float time) const {
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float when, const Key& key) { return when < key.time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // `next` lies after `time` and `last` does not, so the divisor is above 0 even where two keys
    // share a time.
    return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

std::shared_ptr<const RigData> RigData::Load(std::string_view path) {
    auto& rigs = Global<RigLibrary>().rigs;
    if (const auto known = rigs.find(path); known != rigs.end()) return known->second;
    // The document is read before the entry is made, so a failed load leaves nothing behind and
    // the next call tries again.
    return rigs.emplace(path, Read(Json::Load(path))).first->second;
}

std::shared_ptr<const RigData> RigData::Read(const Json& document) {
    return std::make_shared<const RigData>(RigReader().Read(document));
}

const RigSkin* RigData::FindSkin(std::string_view name) const { return FindNamed(skins, name); }

const RigClip* RigData::FindClip(std::string_view name) const { return FindNamed(clips, name); }

}  // namespace rt
