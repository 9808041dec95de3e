#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Carries out a unit's movement orders by setting its body's velocity and facing. Forward is towards larger x.
/// A duel replaces it with a variant, so look it up with `Get<Move>()` instead of keeping it.
class Move : public EntityComponent {
public:
    /// An effect that turns with the unit, if it has one.
    rt::Ref<rt::Node> Effect;
    float Speed = 0;
    float SkillSpeed = 1;

    virtual void StopMoving();
    virtual bool CheckIsMoving() const { return isMoving; }

    // Turning is refused while an animation plays that must not be interrupted.
    virtual void FaceToForward();
    virtual void FaceToBackward();
    virtual void FaceToEnemy();
    virtual void FaceToHome();
    void FaceToPoint(rt::Vec3 point);

    virtual void MoveToEnemy();
    virtual void MoveBackHome();
    /// Diagonally to the lane `y`, then straight on.
    virtual void MoveToEnemy(float y);
    virtual void MoveBackHome(float y);
    virtual void SetVelocity(rt::Vec2 velocity);

    void MoveForward() { Walk(true); }
    void MoveBackward() { Walk(false); }
    void MoveForward(float y) { WalkToLane(true, y); }
    void MoveBackward(float y) { WalkToLane(false, y); }
    void SetMoveUp(float y);

    /// The unit walks on after it has arrived: stopping is up to `callback`.
    void MoveToDestination(rt::Vec3 position, rt::Action callback, float speedFactor = 1);
    /// As `MoveToDestination`, at full speed all the way: the depth does not count towards the distance.
    void WalkTo(rt::Vec2 spot, rt::Action onArrival) {
        MoveToDestination({spot, GetPosition().z}, std::move(onArrival));
    }
    /// Flies through the air until it comes down on the target's lane, or on that of the flight it is in already.
    void Thrown(rt::Vec3 target, rt::Action callback, float speed = 1);
    /// A small lunge, which lasts until the next order.
    void JumpToSlash();
    /// Jumps along an arc; `callback` runs two seconds after the landing.
    void MoveBezierToDestination(rt::Vec3 position, rt::Action callback, float speed);

    rt::Vec2 GetCurrentVelocity() const;
    bool IsStanding() const;
    bool IsThrown() const { return isThrown; }
    /// The lane that a thrown unit comes down on. In flight its own y is its height above that lane as well.
    float GetLandingLane() const { return thrownTarget.y; }
    /// Near enough to count as arrived.
    bool IsAt(rt::Vec2 spot) const;
    /// Far enough from a slot that has moved to walk again.
    bool IsOffSlot(rt::Vec2 slot) const;
    bool IsFaceToForward() const;
    bool IsFaceBackHome() const;
    /// A new draw at every call; 0 while an animation plays that must not be interrupted.
    float GetRandomSpeed() const;

    /// Hands the unit over to a variant that has been added beside this one.
    void Retire();

    void OnWake() override;

protected:
    /// The part of a step that follows a walk: the depth, and the arrival at a destination or a lane.
    void FollowWalk();
    /// Turns whatever plays, for a unit that only shows what is decided elsewhere.
    void TurnNow(bool forward);
    bool IsAlly() const;

    bool isMoving = false;

private:
    static constexpr float kNoLane = -1;

    void Update(float delta);
    void Land();
    void Face(bool forward);
    void Turn(bool forward);
    void Walk(bool forward);
    void WalkToLane(bool forward, float y);
    void BeginWalk();

    bool isForward = false;
    bool isMoveToY = false;
    bool isMoveUp = false;
    float destinateY = 0;
    float attackY = kNoLane;

    // Every step reads both flags, so they lie with the others; their callbacks are read only at the end.
    bool isMoveToDestination = false;
    bool isThrown = false;
    rt::Vec3 destinationPosition;
    rt::Vec3 thrownTarget;
    rt::Action destinationCallback;
    rt::Action thrownCallback;
};

}  // namespace Tolvane::Engine
