#pragma once

#include "runtime/behavior/TreeTask.hpp"

/// The clock of a behaviour-tree task that waits.
namespace Tolvane::Engine::TaskExtensions {

struct TaskData {
    float ElapsedTime = 0;
};

/// Reads as zero throughout the task's first tick.
TaskData& GetData(const rt::TreeTask& task);

inline void Step(const rt::TreeTask& task, float timeStep) { GetData(task).ElapsedTime += timeStep; }
inline float GetElapsedTime(const rt::TreeTask& task) { return GetData(task).ElapsedTime; }

/// Shows the time that is left to whoever inspects the tree.
void FormatDebugInfo(const rt::TreeTask& task, float duration);

}  // namespace Tolvane::Engine::TaskExtensions
