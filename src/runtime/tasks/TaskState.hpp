#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

#include "runtime/core/Signal.hpp"

namespace rt {

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

/// Thrown by awaiting a cancelled task. A coroutine that lets it escape is cancelled in turn.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

namespace detail {

/// The outcome that a task's handles and its producer share.
struct TaskState {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr fault;
    Signal<> finished;

    /// Runs those who wait, inside this call. Only the first outcome counts.
    bool Finish(TaskStatus outcome, std::exception_ptr exception = nullptr);
    void ThrowUnlessSucceeded() const;
};

template <typename T>
struct ValueState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The part of a coroutine that the runtime knows: whose it is, and how to end it early.
class Coroutine : public Object {
public:
    Coroutine(Owner owner, std::shared_ptr<TaskState> state);
    ~Coroutine() override;

    std::string Describe() const override { return owner_.Describe(); }

    /// Goes on after `awaited` has finished, unless the owner has gone by then.
    void ResumeAfter(TaskState& awaited);

    bool IsOrphaned() const { return stopped_ || !owner_.KeepsTimers(); }

    /// Ends it at its current wait or, if it is running, at its next.
    void Stop() { stopped_ = true; }

    /// Destroys it if it is waiting; its task is then cancelled.
    void Abandon();

    /// Destroys it at the end of the run, when nobody is left to tell.
    void Discard();

    /// Ends the coroutine first and tells those who wait afterwards, so that they may destroy anything.
    struct Epilogue {
        Coroutine& coroutine;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { coroutine.End(); }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Epilogue final_suspend() noexcept { return {*this}; }
    void unhandled_exception();

protected:
    Owner owner_;
    std::coroutine_handle<> handle_;
    std::shared_ptr<TaskState> state_;
    TaskStatus outcome_ = TaskStatus::Cancelled;
    std::exception_ptr fault_;

private:
    void Resume();
    void End();

    bool waiting_ = false;
    bool stopped_ = false;
};

}  // namespace detail
}  // namespace rt
