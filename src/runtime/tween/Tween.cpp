/*
 * Makes tweens and hands out light handles to them. The functions that make a tween go through
 * `Progress`, which registers a state with the player and stores `begin`, to note the starting
 * value once play starts, and `apply`, to show an eased share of the way. A handle locks its weak
 * pointer for each call, and its setters return a copy that refers to the same state. A sequence
 * is such a state too, with other tweens as its steps.
 */
#include "runtime/tween/Tween.hpp"

#include "runtime/scene/Node.hpp"
#include "runtime/tween/TweenState.hpp"

namespace rt {

Tween Tween::Eased(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Looped(int count, Loop mode) const {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->loopMode = mode;
    }
    return *this;
}

Tween Tween::In(TimeBase base) const {
    if (const auto state = state_.lock()) state->base = base;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto state = state_.lock()) state->completed.Add(std::move(action));
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->over = true;
}

Task<> Tween::WhenComplete() const {
    if (!IsPlaying()) return CompletedTask();
    // The reference outlives this temporary lock, because a state that still plays is held by the
    // player's list or by its sequence.
    auto& completion = state_.lock()->completion;
    if (!completion) completion.emplace();
    return completion->GetTask();
}

Sequence::Sequence(Owner owner) : Tween(detail::StartTween(std::move(owner), 0)) {}

Sequence Sequence::At(float seconds, const Tween& tween) const {
    const auto state = state_.lock();
    const auto member = tween.state_.lock();
    if (!state || !member) return *this;

    // From here on the player skips this tween and drops it from its list; the step added below
    // keeps it alive.
    member->inSequence = true;
    const auto startsLater = [seconds](const auto& step) { return step.start > seconds; };
    state->steps.insert(std::find_if(state->steps.begin(), state->steps.end(), startsLater), {seconds, member});
    // The member's length is read now, so a delay or loop count set on it later does not lengthen
    // the sequence. A member of 0.5 s placed at 1 s needs a duration of 1.5 s.
    state->duration = std::max(state->duration, seconds + member->GetLength());
    return *this;
}

Sequence Sequence::Then(const Tween& tween) const {
    // After `Then` with 0.5 s and `Then` with 0.25 s, `With` joins the second at 0.5 s, while
    // another `Then` would start at 0.75 s.
    if (const auto state = state_.lock()) state->lastStepStart = state->duration;
    return With(tween);
}

Sequence Sequence::With(const Tween& tween) const {
    const auto state = state_.lock();
    return state ? At(state->lastStepStart, tween) : *this;
}

Sequence Sequence::Pause(float seconds) const { return Then(tween::Progress(kWholeRun, seconds, {})); }

Sequence Sequence::Call(Action action) const { return Then(tween::After(0, std::move(action))); }

namespace tween {
namespace {

/// A line through points, to be walked at an even pace.
class Path {
public:
    void Lay(const std::vector<Vec3>& points, PathShape shape) {
        const int piecesPerLeg = shape == PathShape::Smooth ? 12 : 1;
        Append(points.front());
        for (std::size_t leg = 0; leg + 1 < points.size(); ++leg) {
            for (int piece = 1; piece <= piecesPerLeg; ++piece) {
                Append(OnCurve(points, leg, static_cast<float>(piece) / static_cast<float>(piecesPerLeg)));
            }
        }
    }

    Vec3 At(float share) const {
        const float distance = Clamp01(share) * distances_.back();
        // Finds the first point strictly farther along, so the division below is never by zero,
        // even where waypoints coincide. With distances 0, 3 and 4, a share of 0.5 gives 2, two
        // thirds along the first piece. A share of 1 or more finds none and yields the last point.
        const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
        if (next == distances_.end()) return points_.back();
        const auto index = static_cast<std::size_t>(next - distances_.begin());
        return Lerp(points_[index - 1], points_[index], (distance - next[-1]) / (*next - next[-1]));
    }

private:
    /// The Catmull-Rom curve between points `leg` and `leg + 1`.
    static Vec3 OnCurve(const std::vector<Vec3>& points, std::size_t leg, float t) {
        const Vec3 from = points[leg];
        const Vec3 to = points[leg + 1];
        if (t == 1) return to;
        // The slope at a point is half the way between its neighbours. The legs on both sides of
        // it compute the same one, so they meet without a corner; an end point serves as its own
        // missing neighbour.
        const Vec3 leaving = (to - points[leg == 0 ? 0 : leg - 1]) * 0.5f;
        const Vec3 arriving = (points[std::min(leg + 2, points.size() - 1)] - from) * 0.5f;
        return Lerp(from, to, t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t));
    }

    void Append(Vec3 point) {
        // Must come before the point is added, as it measures from the one that was last.
        distances_.push_back(points_.empty() ? 0 : distances_.back() + (point - points_.back()).Length());
        points_.push_back(point);
    }

    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

}  // namespace

Tween Progress(Owner owner, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    const auto state = detail::StartTween(std::move(owner), seconds);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween After(float seconds, Action action) {
    const Tween wait = Progress(action.GetOwner(), seconds, {});
    return wait.OnComplete(std::move(action));
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Progress(std::move(owner), seconds,
                    [from, to, apply = std::move(apply)](float share) { apply(std::lerp(from, to, share)); });
}

Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> apply) {
    return Progress(std::move(owner), seconds, [from, to, apply = std::move(apply)](float share) {
        // Blended in double, because a float cannot hold every whole number above 16,777,216.
        // Rounding shows 2 halfway from 0 to 3, not 1.
        apply(static_cast<int>(std::round(std::lerp(from, to, static_cast<double>(share)))));
    });
}

Tween Move(Node& node, Vec3 to, float seconds) { return Field(node, node.position, to, seconds); }

Tween MoveInWorld(Node& node, Vec3 to, float seconds) {
    const auto from = std::make_shared<Vec3>();
    return Progress(
        node, seconds, [&node, from, to](float share) { node.SetWorldPosition(Lerp(*from, to, share)); },
        [&node, from] { *from = node.GetWorldPosition(); });
}

Tween Scale(Node& node, Vec2 to, float seconds) { return Field(node, node.scale, to, seconds); }

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }

Tween Rotate(Node& node, float toDegrees, float seconds) { return Field(node, node.rotation, toDegrees, seconds); }

Tween RotateBy(Node& node, float degrees, float seconds) {
    // Filled in by `begin` and read by `apply`. As shares may pass 1, 90 degrees looped 4 times
    // with `Loop::Onward` turns by 360.
    const auto from = std::make_shared<float>();
    return Progress(
        node, seconds, [&node, from, degrees](float share) { node.rotation = *from + degrees * share; },
        [&node, from] { *from = node.rotation; });
}

Tween FollowPath(Node& node, std::vector<Vec3> waypoints, float seconds, PathShape shape) {
    const auto path = std::make_shared<Path>();
    return Progress(
        node, seconds, [&node, path](float share) { node.SetWorldPosition(path->At(share)); },
        [&node, path, shape, points = std::move(waypoints)]() mutable {
            // The node's position in front ensures that the path has a point; without waypoints,
            // the node stays put.
            points.insert(points.begin(), node.GetWorldPosition());
            path->Lay(points, shape);
        });
}

}  // namespace tween
}  // namespace rt
