#pragma once

#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/tasks/Waits.hpp"

namespace rt {

/// A coroutine of a component that plays out over frames: `Routine Blink() { co_await Wait(0.5f); ... }`.
/// It starts when called, and ends early when the component's node is deactivated or destroyed.
/// Nobody awaits it, so an exception that escapes it is reported.
class Routine {
public:
    class promise_type final : public detail::ReturningCoroutine<void> {
    public:
        template <typename... Parameters>
        explicit promise_type(const Component& component, Parameters&...)
            : ReturningCoroutine(component.GetRoutineOwner(), std::make_shared<detail::TaskState>()),
              component_(component) {}

        Routine get_return_object() {
            handle_ = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(*this);
        }

        void unhandled_exception() {
            Coroutine::unhandled_exception();
            if (fault_) ReportFault(component_, fault_);
        }

    private:
        Owner component_;
    };

    Routine() = default;

    bool IsRunning() const { return coroutine_ && !coroutine_->IsOrphaned(); }
    void Stop() const {
        if (coroutine_) coroutine_->Stop();
    }

private:
    explicit Routine(detail::Coroutine& coroutine) : coroutine_(coroutine) {}

    Ref<detail::Coroutine> coroutine_;
};

}  // namespace rt
