/*
 * Keeps a waiting task's elapsed time in the task's own data.
 */
#include "engine/utils/TaskExtensions.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Tolvane::Engine::TaskExtensions {

TaskData& GetData(const rt::TreeTask& task) {
    TaskData& data = task.Data<TaskData>();
    // Every access in the first tick resets the clock, so time stepped in that tick is not
    // counted.
    if (task.IsFirstTick()) data.ElapsedTime = 0;
    return data;
}

void FormatDebugInfo(const rt::TreeTask& task, float duration) {
    if (task.IsInspected()) task.SetDebugText(fmt::format("t-{:.3f}", std::max(duration - GetElapsedTime(task), 0.0f)));
}

}  // namespace Tolvane::Engine::TaskExtensions
