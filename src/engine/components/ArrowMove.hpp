#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Launches a projectile on a ballistic arc and keeps its picture pointing the way it flies.
class ArrowMove : public EntityComponent {
public:
    explicit ArrowMove(rt::Node& drawnBody) : body(drawnBody) {}

    /// `callback` runs once the projectile has lain on the ground for a while.
    void Fly(rt::Vec3 target, rt::Action callback, float speed);
    rt::Vec2 CalculateVelocity(rt::Vec3 target, float time) const;

    void OnWake() override;

protected:
    /// Runs at the landing.
    virtual void Callback();

private:
    void Begin();
    void Update(float delta);
    void PointAlong(rt::Vec2 velocity) const;

    rt::Ref<rt::Node> body;
    rt::Vec3 _target;
    rt::Action _callback;
    bool flying_ = false;
};

}  // namespace Tolvane::Engine
