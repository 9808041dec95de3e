#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/Ref.hpp"

namespace rt {

class Node;

/// A piece of behaviour or looks on a `Node`. Its constructor runs before it has a node: set up in `OnWake`.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Woken, enabled and on a node that is active with all its ancestors: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Takes this component off its node at the end of the frame.
    void DestroyComponent();

    /// Ends this component's `Routine`s, as deactivating its node does.
    void StopRoutines() const {
        if (routines_) routines_->CancelTimers();
    }
    Owner GetRoutineOwner() const {
        if (!routines_) routines_ = std::make_unique<Object>();
        return *routines_;
    }

    std::string Describe() const override;

    /// Once, when the node is first active and its builder has returned; also for a disabled component.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    /// In every frame while running, also at time scale 0.
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

protected:
    /// Leaves `OnUpdate` out from the next frame on, for a component that has nothing to do until something
    /// wakes it: the frame then costs it nothing. `ResumeUpdates` brings it back, behind the others.
    void PauseUpdates() { updatesPaused_ = true; }
    void ResumeUpdates();

private:
    friend class Node;
    friend class Stage;

    void Refresh();
    void Retire();

    Node* node_ = nullptr;
    /// Made when the first routine starts: most components have none, and a step reads the line that it would
    /// fill, which the fields of the component's own class share instead.
    mutable std::unique_ptr<Object> routines_;
    bool enabled_ = true;
    bool woken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool hasUpdate_ = false;
    bool updatesPaused_ = false;
    /// In the stage's list of those whose `OnUpdate` it calls.
    bool isUpdateListed_ = false;
};

}  // namespace rt
