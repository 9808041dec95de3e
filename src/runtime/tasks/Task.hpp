#pragma once

#include <vector>

#include "runtime/tasks/TaskState.hpp"

namespace rt {

template <typename T>
class TaskSource;

namespace detail {
template <typename T>
class TaskPromise;
}

/// The outcome of asynchronous work, to be awaited by any number of coroutines. They go on inside the call that
/// finishes it. A coroutine that returns a `Task` starts at once and runs on even if the handle is dropped.
///
/// A coroutine whose object (or first parameter) is an `Object` belongs to it: once that has gone, the coroutine is
/// cancelled instead of resumed, so `this` is always valid. Work that must finish regardless goes in a service or a
/// free function. Take other parameters by value, and make no lambda a coroutine: its captures would not last.
template <typename T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    /// No task. Nothing but `IsValid` may be asked of it.
    Task() = default;

    /// Any task is also a task without a result.
    template <typename U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : state_(other.state_) {}

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus GetStatus() const { return GetState().status; }
    bool IsDone() const { return GetStatus() != TaskStatus::Pending; }
    std::exception_ptr GetFault() const { return GetState().fault; }

    /// The result of a finished task; throws its fault or cancellation.
    T GetResult() const {
        GetState().ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return *static_cast<detail::ValueState<T>&>(*state_).value;
    }

    /// Calls `action` when the task ends in any way: at once if it already has.
    void OnDone(Action action) const {
        if (IsDone()) return action();
        state_->finished.Add(std::move(action));
    }

    bool await_ready() const { return IsDone(); }
    template <std::derived_from<detail::Coroutine> Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().ResumeAfter(*state_);
    }
    T await_resume() const { return GetResult(); }

private:
    template <typename>
    friend class Task;
    friend class TaskSource<T>;
    friend class detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

    const detail::TaskState& GetState() const {
        if (!state_) throw std::logic_error("There is no task");
        return *state_;
    }

    std::shared_ptr<detail::TaskState> state_;
};

/// A task that is finished by hand. Only the first outcome counts, and the setters answer whether theirs was it.
/// Those who wait run inside the setter and may destroy the source.
template <typename T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->status != TaskStatus::Pending; }

    template <typename... Value>
    bool SetResult(Value&&... value) const {
        if (IsDone()) return false;
        state_->value.emplace(std::forward<Value>(value)...);
        return Finish(TaskStatus::Succeeded);
    }
    bool SetFault(std::exception_ptr fault) const { return Finish(TaskStatus::Faulted, std::move(fault)); }
    bool Cancel() const { return Finish(TaskStatus::Cancelled); }

private:
    bool Finish(TaskStatus outcome, std::exception_ptr fault = nullptr) const {
        return std::shared_ptr(state_)->Finish(outcome, std::move(fault));
    }

    std::shared_ptr<detail::ValueState<T>> state_ = std::make_shared<detail::ValueState<T>>();
};

inline Task<> CompletedTask() {
    const TaskSource<> source;
    source.SetResult();
    return source.GetTask();
}

template <typename T>
Task<T> CompletedTask(T value) {
    const TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Finishes when all have: with the first fault among them, else cancelled if one was.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Yields the index of the first to end, however it ended.
Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks);

/// Succeeds when `task` has ended in any way: for clean-up that must follow a failure too.
Task<> WhenEnded(const Task<>& task);

/// For a task that nobody awaits: if it faults, that is reported like any escaped exception.
void ReportIfFaulted(const Task<>& task);

namespace detail {

inline Owner OwnerOfCoroutine() { return kWholeRun; }

template <typename First, typename... Rest>
Owner OwnerOfCoroutine(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) {
        return Owner(first);
    } else {
        return kWholeRun;
    }
}

template <typename T>
class ReturningCoroutine : public Coroutine {
public:
    using Coroutine::Coroutine;

    void return_value(T value) {
        static_cast<ValueState<T>&>(*state_).value.emplace(std::move(value));
        outcome_ = TaskStatus::Succeeded;
    }
};

template <>
class ReturningCoroutine<void> : public Coroutine {
public:
    using Coroutine::Coroutine;

    void return_void() { outcome_ = TaskStatus::Succeeded; }
};

template <typename T>
class TaskPromise final : public ReturningCoroutine<T> {
public:
    template <typename... Parameters>
    explicit TaskPromise(Parameters&... parameters)
        : ReturningCoroutine<T>(OwnerOfCoroutine(parameters...), std::make_shared<ValueState<T>>()) {}

    Task<T> get_return_object() {
        this->handle_ = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<T>(this->state_);
    }
};

}  // namespace detail
}  // namespace rt
