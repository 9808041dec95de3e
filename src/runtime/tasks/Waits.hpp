#pragma once

#include <memory>

#include "runtime/core/Clock.hpp"
#include "runtime/tasks/Task.hpp"

namespace rt {

// No wait ends in the frame in which it began, and those that end together do so in the order they began.

/// Ends in the next frame, after its updates, whatever the time scale.
Task<> NextFrame();

/// Ends after the updates of the frame in which that much time has passed.
Task<> Wait(float seconds, TimeBase base = TimeBase::Scaled);

/// A pause in a service's work: unscaled, and ended among a frame's continuations, before its updates.
Task<> Delay(int milliseconds);

/// A call that is still to come. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Action> call) : call_(std::move(call)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<Action> call_;
};

/// Calls after a frame's updates, once `seconds` have passed. It ends with the action's owner, but unlike a
/// routine it goes on while that owner's node is inactive: `CallAfter(2, {*this, &Screen::Close})`.
Timer CallAfter(float seconds, Action action, TimeBase base = TimeBase::Scaled);

/// As `CallAfter`, and then again every `interval` seconds.
Timer CallRepeatedly(float firstAfter, float interval, Action action, TimeBase base = TimeBase::Scaled);

/// How an outside party answers: at the start of a later frame, `seconds` of unscaled time from now.
Timer Deliver(Action action, float seconds = 0);

}  // namespace rt
