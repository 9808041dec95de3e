/*
 * Turns movement orders into a velocity and a facing, and lets the physics body do the travelling.
 * Update then watches each step for the end of the order: a destination, a lane or the landing of
 * a throw. The flags isMoving, isMoveToDestination, isMoveToY and isThrown say what to watch for,
 * and a new walk replaces the goal of the last. The Bezier jump is different, as a tween writes
 * the position itself.
 */
#include "engine/components/Move.hpp"

#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/components/Updater.hpp"
#include "engine/utils/GeneratePoints.hpp"
#include "engine/utils/Geometry.hpp"
#include "engine/utils/PhysicsUtils.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/physics/Body.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

constexpr float kArrivalDistanceSquared = 0.01f;
// Squared lengths: arrival is within 0.1 and off the slot starts at 0.2. A unit 0.15 away is
// neither, which keeps it from shuffling back and forth.
constexpr float kOffSlotDistanceSquared = 0.04f;
constexpr float kStandingSpeedSquared = 1e-10f;

// A throw is launched harder and pulled down harder than its computed arc, which makes it snappy.
constexpr float kThrowLaunchFactor = 1.5f;
constexpr float kThrowGravityScale = 3;

constexpr int kJumpSegments = 128;
constexpr float kPauseAfterJump = 2;

}  // namespace

void Move::OnWake() {
    const auto standStill = [this] { Get<rt::Body>().velocity = {}; };
    Get<Updater>().OnBegin({*this, standStill}).OnUpdate({*this, &Move::Update});
}

void Move::Retire() {
    // The callback goes first, so that the updater does not call a component that is being
    // destroyed.
    Get<Updater>().RemoveUpdateCallBack(*this);
    SetEnabled(false);
    DestroyComponent();
}

void Move::Update(float /*delta*/) {
    // Forgetting the lane lets a unit that was stopped accept an order to the same lane again.
    if (IsStanding()) attackY = kNoLane;
    // A throw can start at or below the target's lane, so the height counts only once the unit is
    // falling.
    if (isThrown && GetCurrentVelocity().y < 0 && GetPosition().y <= thrownTarget.y) Land();
    FollowWalk();
}

void Move::FollowWalk() {
    rt::Vec3& position = GetNode().position;
    // Depth follows y while walking, which keeps units on lower lanes apart in depth from those on
    // higher ones.
    if (isMoving) position.z = position.y;

    if (isMoveToDestination) {
        if (DistanceXY::DistancePower2(position, destinationPosition) > kArrivalDistanceSquared) return;
        // Cleared before the callback, which may order the next walk and set the flag again.
        isMoveToDestination = false;
        destinationCallback();
    } else if (isMoveToY && (isMoveUp ? position.y >= destinateY : position.y <= destinateY)) {
        Walk(isForward);
    }
}

bool Move::IsAlly() const { return Get<FactionComponent>().IsAlly(); }

rt::Vec2 Move::GetCurrentVelocity() const { return Get<rt::Body>().velocity; }

void Move::SetVelocity(rt::Vec2 velocity) { Get<rt::Body>().velocity = velocity; }

bool Move::IsStanding() const { return GetCurrentVelocity().LengthSquared() < kStandingSpeedSquared; }

bool Move::IsAt(rt::Vec2 spot) const {
    return DistanceXY::DistancePower2(GetPosition(), spot) <= kArrivalDistanceSquared;
}

bool Move::IsOffSlot(rt::Vec2 slot) const {
    return DistanceXY::DistancePower2(GetPosition(), slot) >= kOffSlotDistanceSquared;
}

void Move::StopMoving() {
    isMoving = false;
    isMoveToDestination = false;
    isMoveToY = false;
    SetVelocity({});
}

float Move::GetRandomSpeed() const {
    if (Get<RigAnimation>().IsShouldNotSuspend()) return 0;
    // With SkillSpeed 1, a Speed of 1 gives 0.9 to 1.35, and a Speed of 2 gives 1.4 to 2.1.
    const float factor = rt::NearlyEqual(Speed, 1) ? 0.9f : 0.7f;
    return SkillSpeed * (rt::SimulationRandom().Between(1, 1.5f) * Speed * factor);
}

bool Move::IsFaceToForward() const { return rt::NearlyEqual(Get<HasBody>().Body->scale.x, 1); }

// Home lies backward for an ally and forward for an enemy: an ally facing forward gives true !=
// true, so false.
bool Move::IsFaceBackHome() const { return IsAlly() != IsFaceToForward(); }

void Move::FaceToForward() { Turn(true); }

void Move::FaceToBackward() { Turn(false); }

void Move::FaceToEnemy() { Face(IsAlly()); }

void Move::FaceToHome() { Face(!IsAlly()); }

void Move::FaceToPoint(rt::Vec3 point) { Face(point.x >= GetPosition().x); }

void Move::Face(bool forward) { forward ? FaceToForward() : FaceToBackward(); }

void Move::Turn(bool forward) {
    if (!Get<RigAnimation>().IsShouldNotSuspend()) TurnNow(forward);
}

void Move::TurnNow(bool forward) {
    const float side = forward ? 1.0f : -1.0f;
    Get<HasBody>().Body->scale = {side, 1};
    // Only the sign changes, so an effect scaled to 0.5 becomes -0.5 and keeps its size.
    if (Effect) Effect->scale.x = std::copysign(Effect->scale.x, side);
}

void Move::MoveToEnemy() {
    BeginWalk();
    Walk(IsAlly());
}

void Move::MoveBackHome() {
    BeginWalk();
    Walk(!IsAlly());
}

void Move::MoveToEnemy(float y) {
    // A repeated order would draw a new random speed each time, so units other than miners ignore
    // it until they stand still.
    if (y == attackY && GetEntity().Type != EntityType::kMiner) return;
    attackY = y;
    BeginWalk();
    WalkToLane(IsAlly(), y);
}

void Move::MoveBackHome(float y) {
    BeginWalk();
    WalkToLane(!IsAlly(), y);
}

void Move::BeginWalk() {
    Get<rt::Body>().type = rt::BodyType::Kinematic;
    isMoving = true;
}

void Move::Walk(bool forward) {
    Face(forward);
    isForward = forward;
    isMoveToDestination = false;
    isMoveToY = false;
    const float speed = GetRandomSpeed();
    SetVelocity({forward ? speed : -speed, 0});
}

void Move::WalkToLane(bool forward, float y) {
    Face(forward);
    isForward = forward;
    isMoveToDestination = false;
    SetMoveUp(y);
    const float speed = GetRandomSpeed();
    // Both axes get the full speed, so the way to the lane is a 45 degree diagonal. A unit already
    // on the lane goes straight on at its next update.
    SetVelocity({forward ? speed : -speed, isMoveUp ? speed : -speed});
}

void Move::SetMoveUp(float y) {
    destinateY = y;
    isMoveToY = true;
    isMoveUp = GetPosition().y < y;
}

void Move::MoveToDestination(rt::Vec3 position, rt::Action callback, float speedFactor) {
    destinationCallback = std::move(callback);
    destinationPosition = position;
    isForward = GetPosition().x <= position.x;
    Face(isForward);
    isMoving = true;
    isMoveToDestination = true;
    isMoveToY = false;

    // The depth counts towards the length, so that a short way across the lanes is walked more slowly.
    const rt::Vec3 way = position - GetPosition();
    const float length = way.Length();
    // A way of (3, 0, 4) has length 5 and gives direction (0.6, 0), so 60 percent of the speed. A
    // way of almost no length gives no velocity instead of a division by zero.
    const rt::Vec2 direction = length > 1e-5f ? way.XY() / length : rt::Vec2{};
    SetVelocity(direction * GetRandomSpeed() * speedFactor);
}

void Move::Thrown(rt::Vec3 target, rt::Action callback, float speed) {
    // A distance of 10 at speed 1 gives 10 * 0.75 / 2.5 = 3 seconds for the computed arc.
    const float time = (target - GetPosition()).XY().Length() * 0.75f / (speed * 2.5f);
    auto& body = Get<rt::Body>();
    body.type = rt::BodyType::Dynamic;
    body.gravityScale = kThrowGravityScale;
    body.velocity = PhysicsUtils::CalculateVelocity(GetPosition(), target, time) * kThrowLaunchFactor;
    thrownCallback = std::move(callback);
    // In flight y includes height, so a second throw keeps the lane of the first. Its callback
    // does replace the earlier one.
    if (!isThrown) thrownTarget = target;
    // A walk that reached its goal in mid-air would end the flight there.
    isMoving = isMoveToDestination = isMoveToY = false;
    isThrown = true;
}

void Move::Land() {
    isThrown = false;
    auto& body = Get<rt::Body>();
    body.type = rt::BodyType::Kinematic;
    body.gravityScale = 0;
    body.velocity = {};
    GetNode().position = {GetPosition().x, thrownTarget.y, 0};
    // Runs last, when the unit is at rest on its lane, so the callback may throw it again or order
    // a walk.
    thrownCallback();
}

void Move::JumpToSlash() { SetVelocity({IsFaceToForward() ? 1.0f : -1.0f, 0}); }

void Move::MoveBezierToDestination(rt::Vec3 position, rt::Action callback, float speed) {
    StopMoving();
    const rt::Vec3 origin = GetPosition();
    const float distance = (position - origin).XY().Length();
    // The control point lies halfway along, a tenth of the distance above the higher end: from (0,
    // 0) to (10, 0) it is (5, 1).
    const rt::Vec3 control{rt::Lerp(origin.x, position.x, 0.5f), distance / 10 + std::max(position.y, origin.y)};
    const auto place = [this, origin, control, position](int step) {
        const auto point = GeneratePoints::StepBezierPoint(step, origin, control, position, kJumpSegments);
        GetNode().position = point.Position;
        GetNode().rotation = point.Angle + 180;
    };
    rt::Sequence(*this)
        .Then(rt::tween::Count(*this, 0, kJumpSegments, distance / (speed * 24), place).Eased(rt::Ease::InQuad))
        .Pause(kPauseAfterJump)
        .Call(std::move(callback));
}

}  // namespace Tolvane::Engine
