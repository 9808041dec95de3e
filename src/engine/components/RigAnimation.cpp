#include "engine/components/RigAnimation.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

bool ActionShouldNotSuspend(ActionAnimation action) {
    switch (action) {
        case ActionAnimation::kFall:
        case ActionAnimation::kAttack1:
        case ActionAnimation::kAttack2:
        case ActionAnimation::kAttack3:
        case ActionAnimation::kShot:
        case ActionAnimation::kMagic:
        case ActionAnimation::kMagic2:
        case ActionAnimation::kAttack1_1:
        case ActionAnimation::kAttack1_2:
            return true;
        default:
            return false;
    }
}

}  // namespace

RigAnimation::RigAnimation(rt::Rig& rig, std::string skin) : skeletonAnimation(rig), skinName(std::move(skin)) {}

void RigAnimation::OnWake() {
    skeletonAnimation->onComplete.Add(*this, [this](std::string_view) { OnCompleted(); });
    skeletonAnimation->onEvent.Add(*this, &RigAnimation::OnEvent);
    skeletonAnimation->SetSkin(skinName);
}

void RigAnimation::OnStart() {
    if (currentAnimation == ActionAnimation::kNone && HadAnimation(ActionAnimation::kIdle)) {
        SetAnimation(ActionAnimation::kIdle, {.loop = true});
    }
}

// A pooled entity starts its next use at rest. A figure that has been moved out of the entity, such as the ruin of a
// fallen statue, keeps the pose it was left in.
void RigAnimation::OnDisable() {
    currentAnimation = ActionAnimation::kNone;
    eventCallback = {};
    ending_.reset();
    deferred_.reset();
    if (skeletonAnimation && skeletonAnimation->GetNode().IsInside(GetNode())) skeletonAnimation->Stop();
}

bool RigAnimation::SetAnimation(ActionAnimation action, Playback playback) {
    if (action != currentAnimation && IsShouldNotSuspend(action)) {
        playback.onHit = {};
        deferred_ = Request{action, std::move(playback)};
        ending_.reset();
        return false;
    }
    if (!HadAnimation(action)) {
        rt::log::Warning("[{0}] Don't have action: {1}", GetNode().name, rt::EnumName(action));
        return false;
    }

    eventCallback = std::exchange(playback.onHit, {});
    if (playback.loop && action == currentAnimation) return false;

    Play(action, playback.loop, playback.scale);
    deferred_.reset();
    ending_ = std::move(playback);
    return true;
}

bool RigAnimation::SetAnimationForce(ActionAnimation action, bool loop, float scale) {
    if (HadAnimation(action)) Play(action, loop, scale);
    return true;
}

void RigAnimation::Play(ActionAnimation action, bool loop, float scale) {
    currentAnimation = action;
    ++plays_;
    skeletonAnimation->timeScale = scale;
    skeletonAnimation->Play(GetAnimationName(action), loop);
}

void RigAnimation::StopAnimation() {
    if (IsShouldNotSuspend()) return;
    skeletonAnimation->Stop();
    currentAnimation = ActionAnimation::kNone;
}

void RigAnimation::OnCompleted() {
    if (deferred_) {
        PlayDeferred();
        return;
    }
    if (!ending_) return;
    const Playback ended = *std::exchange(ending_, std::nullopt);
    if (ended.loop && !ended.onEnd) return;

    const auto end = [this, play = plays_, loop = ended.loop, onEnd = ended.onEnd] {
        if (play != plays_) return;
        if (!loop) currentAnimation = ActionAnimation::kNone;
        onEnd();
        // A request that came between the completion and now has no other completion to wait for.
        if (play == plays_ && deferred_) PlayDeferred();
    };
    rt::tween::After(ended.delay, {*this, end});
}

void RigAnimation::PlayDeferred() {
    Request request = *std::exchange(deferred_, std::nullopt);
    currentAnimation = ActionAnimation::kNone;
    SetAnimation(request.action, std::move(request.playback));
}

void RigAnimation::OnEvent(std::string_view name) const {
    if (name == "hit") eventCallback();
}

bool RigAnimation::HadAnimation(ActionAnimation action) const {
    return skeletonAnimation->HasAnimation(GetAnimationName(action));
}

// A wizard's strike is a spell like his others and is only cast at its "hit" event: cut short by a fight that was
// renewed in the meantime (his foe stepped out of range and he turned to the next), it was lost with its reload, and
// he stood idle for a whole reload and more under the order to attack.
bool RigAnimation::IsShouldNotSuspend(ActionAnimation action) const {
    const EntityType type = GetEntity().Type;
    if (action == ActionAnimation::kThrown || type == EntityType::kArcherTower) return false;
    if (type == EntityType::kWizard && currentAnimation == ActionAnimation::kAttackRunning) return true;
    return ActionShouldNotSuspend(currentAnimation);
}

void RigAnimation::SetSkin(std::string skin) {
    skinName = std::move(skin);
    skeletonAnimation->SetSkin(skinName);
}

rt::Vec2 RigAnimation::GetSize() const { return skeletonAnimation->GetNode().scale; }

void RigAnimation::SetSize(rt::Vec2 size) { skeletonAnimation->GetNode().scale = size; }

rt::Rig& RigAnimation::GetRig() const { return *skeletonAnimation; }

}  // namespace Tolvane::Engine
