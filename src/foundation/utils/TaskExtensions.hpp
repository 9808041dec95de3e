#pragma once

#include <type_traits>

#include "runtime/tasks/Task.hpp"

// `Forget(Then(Operation(), continuation))`. A continuation that captures `this` must be an `rt::Callback` with an
// owner; one that grants a reward must capture nothing that may be gone.

namespace Tolvane {

/// Calls `action` once `task` has succeeded: at once if it already has. A fault or cancellation skips the action and
/// passes on to the returned task.
template <class Action>
rt::Task<std::invoke_result_t<Action>> Then(rt::Task<> task, Action action) {
    co_await task;
    co_return action();
}

/// The same, handing the task's result to `action`.
template <class T, std::invocable<T> Action>
rt::Task<std::invoke_result_t<Action, T>> Then(rt::Task<T> task, Action action) {
    co_return action(co_await task);
}

/// Lets a task run on without an awaiter; if it faults, that is logged.
inline void Forget(const rt::Task<>& task) { rt::ReportIfFaulted(task); }

}  // namespace Tolvane
