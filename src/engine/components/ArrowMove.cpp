#include "engine/components/ArrowMove.hpp"

#include "engine/components/Updater.hpp"
#include "engine/utils/PhysicsUtils.hpp"
#include "runtime/physics/Body.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

/// Units a second at speed 1, along the straight line to the target.
constexpr float kFlightSpeed = 15;
constexpr float kSecondsOnGround = 2;
/// Turns the picture to suit the slant at which the field is drawn.
constexpr float kSlantDegrees = 20;

}  // namespace

void ArrowMove::OnWake() { Get<Updater>().OnBegin({*this, &ArrowMove::Begin}).OnUpdate({*this, &ArrowMove::Update}); }

void ArrowMove::Begin() {
    flying_ = false;
    Get<rt::Body>().velocity = {};
}

void ArrowMove::Fly(rt::Vec3 target, rt::Action callback, float speed) {
    _target = target;
    _callback = std::move(callback);
    flying_ = true;

    auto& physicsBody = Get<rt::Body>();
    physicsBody.gravityScale = 1;
    physicsBody.velocity = CalculateVelocity(target, (target - GetPosition()).XY().Length() / (speed * kFlightSpeed));
    PointAlong(physicsBody.velocity);
}

rt::Vec2 ArrowMove::CalculateVelocity(rt::Vec3 target, float time) const {
    return PhysicsUtils::CalculateVelocity(GetPosition(), target, time);
}

void ArrowMove::Update(float /*delta*/) {
    if (!flying_ || !IsAlive()) return;
    auto& physicsBody = Get<rt::Body>();
    if (physicsBody.velocity.y >= 0 || GetPosition().y > _target.y) {
        PointAlong(physicsBody.velocity);
        return;
    }
    flying_ = false;
    physicsBody.velocity = {};
    physicsBody.gravityScale = 0;
    Callback();
}

void ArrowMove::PointAlong(rt::Vec2 velocity) const {
    body->rotation = std::atan2(velocity.y, velocity.x) / rt::kRadiansPerDegree + kSlantDegrees;
}

// The timer is this component's, so that it ends when the projectile goes back to its pool.
void ArrowMove::Callback() {
    rt::tween::After(kSecondsOnGround, {*this, [this] { _callback(); }});
}

}  // namespace Tolvane::Engine
