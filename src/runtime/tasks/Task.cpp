#include "runtime/tasks/Task.hpp"

#include <algorithm>

namespace rt {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await WhenEnded(task);

    const auto hasFaulted = [](const Task<>& task) { return task.GetStatus() == TaskStatus::Faulted; };
    std::stable_partition(tasks.begin(), tasks.end(), hasFaulted);
    for (const Task<>& task : tasks) task.GetResult();
}

Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) throw std::invalid_argument("There is no task to wait for");
    const TaskSource<std::size_t> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        tasks[index].OnDone([first, index] { first.SetResult(index); });
    }
    return first.GetTask();
}

Task<> WhenEnded(const Task<>& task) { return WhenAny({task}); }

namespace {

// A coroutine and not a callback: a callback holding its own task would never be freed if that never ended.
Task<> Watch(Task<> task) {
    co_await WhenEnded(task);
    if (task.GetStatus() == TaskStatus::Faulted) ReportFault(kWholeRun, task.GetFault());
}

}  // namespace

void ReportIfFaulted(const Task<>& task) { Watch(task); }

}  // namespace rt
