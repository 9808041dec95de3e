#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Callback.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/tween/Ease.hpp"

namespace rt {

class Node;

namespace detail {
class TweenState;
}

/// How a tween repeats: from its start, there and back, or onward from where it ended.
enum class Loop { Restart, Yoyo, Onward };

/// A handle to a change over time. The tween plays from the next tween phase on, reads its starting value then,
/// and ends with its owner. Dropping the handle changes nothing; one that is empty or over ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    /// `Ease::OutQuad` unless set.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `count` times in all.
    Tween Looped(int count, Loop mode = Loop::Restart) const;
    /// Overrides the default that the tween took when it was made.
    Tween In(TimeBase base) const;
    /// Not run by a tween that is killed or whose owner has gone.
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Cancelled if the tween ends without completing.
    Task<> WhenComplete() const;

protected:
    friend class Sequence;
    std::weak_ptr<detail::TweenState> state_;
};

/// Tweens, pauses and calls on one timeline. It takes over the tweens given to it, which follow its time base.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Then(const Tween& tween) const;
    /// Together with the last step added by `Then`.
    Sequence With(const Tween& tween) const;
    /// At a time counted from the sequence's start.
    Sequence At(float seconds, const Tween& tween) const;
    Sequence Pause(float seconds) const;
    Sequence Call(Action action) const;
};

namespace tween {

/// The time base that tweens made from now on take. Scaled at first.
void SetDefaultTimeBase(TimeBase base);
TimeBase GetDefaultTimeBase();

/// Kills every tween of that owner.
void KillAllOf(const Object& owner);

/// Calls `apply` with the eased share done, which runs from 0 to 1. `begin` runs once, just before its first call.
Tween Progress(Owner owner, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// A delayed call, owned by the action's owner. Even after no time, it runs in the tween phase and never inline.
Tween After(float seconds, Action action);

/// Any field of `owner` that `Lerp` can blend: `Field(group, group.alpha, 1.0f, 0.25f)`.
template <typename T>
Tween Field(const Object& owner, T& field, std::type_identity_t<T> to, float seconds) {
    const auto from = std::make_shared<T>();
    return Progress(
        owner, seconds, [&field, from, to](float share) { field = share == 1 ? to : Lerp(*from, to, share); },
        [&field, from] { *from = field; });
}

/// Fades anything with an `alpha` or a `color` field.
template <typename Target>
Tween Fade(Target& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, alpha, seconds);
    } else {
        return Field(target, target.color.a, alpha, seconds);
    }
}

template <typename Target>
Tween Tint(Target& target, Color color, float seconds) {
    return Field(target, target.color, color, seconds);
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> apply);

// These belong to the node and change its placement relative to its parent, unless they say otherwise.
Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveInWorld(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);

enum class PathShape { Straight, Smooth };

/// From where the node is through `waypoints`, in world coordinates, at an even pace.
Tween FollowPath(Node& node, std::vector<Vec3> waypoints, float seconds, PathShape shape = PathShape::Smooth);

}  // namespace tween
}  // namespace rt
