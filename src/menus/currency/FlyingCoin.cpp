/*
 * Sends copies of a template from a start point to a target, each on its own random curve, and
 * then shrinks and destroys them. The other entry points add the sound or turn a box into a world
 * position, and all end in the `FlyObject` that takes a point. That one gathers the copies under a
 * container, and the copy made last removes the container and runs the callback.
 */
#include "menus/currency/FlyingCoin.hpp"

#include <algorithm>

#include "engine/utils/GeneratePoints.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Image.hpp"

namespace Tolvane::FlyingCoin {
namespace {

// The limits below leave little play: 200 units would take 0.5 s and are raised to 0.8, 360 take
// 0.9, and from 400 on it stays at 1.
constexpr float kSecondsPerUnit = 0.25f / 100;
constexpr float kShortestFlight = 0.8f;
constexpr float kLongestFlight = 1;
constexpr float kShrinkSeconds = 0.53f;
constexpr float kShrunkScale = 0.02f;
constexpr int kCurveSegments = 16;

rt::Vec3 Scattered(rt::Vec2 point, float reach) {
    rt::Random& random = rt::DecorationRandom();
    return {point.x + random.Between(-reach, reach), point.y + random.Between(-reach, reach), 0};
}

/// Bursts out around the start, and narrows towards the target.
std::vector<rt::Vec3> DrawPath(rt::Vec3 start, rt::Vec3 target) {
    // For a flight from (0, 0) to (400, 0) the curve begins up to 60 units around (20, 0) on each
    // axis, bends towards a point up to 30 around (280, 0), and ends exactly on the target.
    const rt::Vec2 way = target.XY() - start.XY();
    const rt::Vec3 origin = Scattered(start.XY() + way * 0.05f, 60);
    const rt::Vec3 control = Scattered(start.XY() + way * 0.7f, 30);
    return Engine::GeneratePoints::GenerateBezierPoints(origin, control, target, kCurveSegments);
}

}  // namespace

void FlyCoins(const rt::ui::Box& from, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent,
              int numCoin, rt::Action callback) {
    PlaySound(Audio::kCoinsFly);
    FlyObject(from, to, flyGold, parent, numCoin, std::move(callback));
}

void FlyCoinsFromPoint(rt::Vec3 startPoint, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent,
                       int numCoin, rt::Action callback) {
    PlaySound(Audio::kCoinsFly);
    FlyObject(startPoint, to, flyGold, parent, numCoin, std::move(callback));
}

void FlyObject(const rt::ui::Box& from, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent,
               int numCoin, rt::Action callback) {
    FlyObject(from.GetNode().GetWorldPosition(), to, flyGold, parent, numCoin, std::move(callback));
}

void FlyObject(rt::Vec3 startPoint, const rt::ui::Box& to, const rt::Template& flyGold, rt::Node& parent, int numCoin,
               rt::Action callback) {
    // Leaves before the container is made, since it is a landing copy that removes it.
    if (numCoin < 1) return;

    rt::Node& container = parent.AddChild("flyContainer");
    const rt::Vec3 target = to.GetNode().GetWorldPosition();
    const float distance = (target.XY() - startPoint.XY()).Length();
    const float seconds = std::clamp(distance * kSecondsPerUnit, kShortestFlight, kLongestFlight);

    const int count = std::min(numCoin, kMostObjects);
    for (int index = 0; index < count; ++index) {
        rt::Node& fly = rt::Instantiate(flyGold, &container);
        fly.SetWorldPosition(startPoint);
        fly.SetActive(true);
        auto& image = fly.Get<rt::ui::Image>();
        // Stays invisible until its own pause is over, so that the waiting copies do not pile up
        // at the start.
        image.color.a = 0;

        const bool isLast = index == count - 1;
        rt::Sequence(fly)
            .Pause(static_cast<float>(index) * rt::DecorationRandom().Between(0.01f, 0.03f))
            .Call([&image] { image.color.a = 1; })
            .Then(rt::tween::FollowPath(fly, DrawPath(startPoint, target), seconds, rt::tween::PathShape::Straight))
            .Then(rt::tween::Scale(fly, kShrunkScale, kShrinkSeconds))
            .Call([&container, &fly, isLast, callback] { RemoveFlyObject(container, fly, isLast, callback); })
            .In(rt::TimeBase::Unscaled);
    }
}

void RemoveFlyObject(rt::Node& flyContainer, const rt::Ref<rt::Node>& fly, bool isLastFly, const rt::Action& callback) {
    if (fly) {
        fly->SetActive(false);
        fly->Destroy();
    }
    // The other copies leave the container standing, as some may still be in flight.
    if (!isLastFly) return;
    flyContainer.Destroy();
    callback();
}

}  // namespace Tolvane::FlyingCoin
