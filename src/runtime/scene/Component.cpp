/*
 * Moves a component through its life by comparing its flags with its node's activity. `SetEnabled`
 * and `Retire` both go through `Refresh`, which calls the hooks that the new state asks for.
 */
#include "runtime/scene/Component.hpp"

#include "runtime/core/Fault.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/scene/Stage.hpp"

namespace rt {

void Component::SetEnabled(bool enabled) {
    const bool changes = enabled_ != enabled;
    enabled_ = enabled;
    if (!node_) return;
    if (changes) ++node_->componentsVersion_;
    Refresh();
}

void Component::ResumeUpdates() {
    updatesPaused_ = false;
    if (started_ && hasUpdate_ && !isUpdateListed_) Global<Stage>().ListForUpdates(*this);
}

void Component::DestroyComponent() { Global<Stage>().Doom(*this); }

std::string Component::Describe() const {
    return node_ ? node_->GetPath() + " (" + Object::Describe() + ")" : Object::Describe();
}

// Every hook may switch the node or the component again, so each step looks at the state afresh.
void Component::Refresh() {
    if (!woken_ && !retired_ && node_->IsActive()) {
        // Set before the hook, so that a `Refresh` from within `OnWake` does not wake it again.
        woken_ = true;
        Contain(*this, [this] { OnWake(); });
    }
    if (!node_->IsActive()) StopRoutines();

    const bool shouldRun = woken_ && !retired_ && enabled_ && node_->IsActive();
    if (shouldRun == running_) return;
    // Also set ahead of the hooks, for nested calls.
    running_ = shouldRun;
    if (running_ && !started_) Global<Stage>().AwaitStart(*this);
    Contain(*this, [this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(retired_, true)) return;
    // With `retired_` set this can only switch off, so a running component gets `OnDisable` before
    // `OnDestroy`.
    Refresh();
    if (woken_) Contain(*this, [this] { OnDestroy(); });
    StopRoutines();
    CancelTimers();
}

}  // namespace rt
