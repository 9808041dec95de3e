#pragma once

#include <optional>
#include <string>

#include "engine/components/EntityComponent.hpp"

namespace rt {
class Rig;
}

namespace Tolvane::Engine {

/// How to play an animation: `SetAnimation(ActionAnimation::kWalk, {.loop = true})`.
struct Playback {
    bool loop = false;
    float scale = 1;
    /// Runs at each of the animation's "hit" events.
    rt::Action onHit;
    /// Runs once, `delay` seconds after the animation has played through; not if another replaces it first.
    rt::Action onEnd;
    float delay = 0;
};

/// Plays an entity's actions on its rig, and keeps blows, shots, spells and falls from being cut short.
class RigAnimation final : public EntityComponent {
public:
    explicit RigAnimation(rt::Rig& rig, std::string skin = {});

    /// Answers whether it started now. While an animation plays that must not be interrupted, the latest request
    /// waits for its end, takes the place of its end action, and loses its own `onHit`.
    bool SetAnimation(ActionAnimation action, Playback playback = {});
    /// Plays at once whatever is playing, and leaves the installed actions as they are.
    bool SetAnimationForce(ActionAnimation action, bool loop, float scale = 1);
    void StopAnimation();

    bool HadAnimation(ActionAnimation action) const;
    /// Whether `action` would have to wait for the current animation.
    bool IsShouldNotSuspend(ActionAnimation action = ActionAnimation::kNone) const;
    ActionAnimation GetCurrentAnimation() const { return currentAnimation; }

    const std::string& GetSkin() const { return skinName; }
    void SetSkin(std::string skin);
    rt::Vec2 GetSize() const;
    void SetSize(rt::Vec2 size);
    rt::Rig& GetRig() const;

    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;

private:
    struct Request {
        ActionAnimation action;
        Playback playback;
    };

    void Play(ActionAnimation action, bool loop, float scale);
    void OnCompleted();
    void OnEvent(std::string_view name) const;
    void PlayDeferred();

    rt::Ref<rt::Rig> skeletonAnimation;
    std::string skinName;
    ActionAnimation currentAnimation = ActionAnimation::kNone;
    rt::Action eventCallback;
    /// The playing request, until it has completed or a deferred one has taken its end.
    std::optional<Playback> ending_;
    std::optional<Request> deferred_;
    /// Counts the animations started, so that a late end leaves a newer one alone.
    unsigned plays_ = 0;
};

}  // namespace Tolvane::Engine
