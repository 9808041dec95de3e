/*
 * Walks a script's flat list of steps with one small state per step, so that a tree can wait in
 * the middle and go on in a later tick. Waking binds the task steps to the node's providers; a
 * tick then runs step 0, which runs its children by index, skipping from one sibling to the next
 * by `end`. Groups pass up success, failure or running, and a step's stored state tells its next
 * run whether to start afresh or go on.
 */
#include "runtime/behavior/BehaviorTree.hpp"

#include <fmt/core.h>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {

using enum TreeStatus;
using Kind = TreeScript::Kind;

void BehaviorTree::OnWake() {
    for (TaskProvider* provider : GetNode().FindAll<TaskProvider>()) provider->DeclareTasks(tasks_);

    // Bound in a local first: if a task can't be found, the exception leaves `states_` empty, and
    // ticks then fail without running anything.
    std::vector<TaskTable::Call> bound(script_->steps.size());
    for (std::size_t index = 0; index < bound.size(); ++index) {
        const TreeScript::Step& step = script_->steps[index];
        if (step.kind == Kind::kTask) bound[index] = FindTask(step).call;
    }
    bound_ = std::move(bound);
    data_.assign(bound_.size(), {});
    states_.assign(bound_.size(), {});
}

// Matches by name and number of arguments together, and reads the whole table so that a second
// offer of the same pair is an error rather than a matter of order.
const TaskTable::Entry& BehaviorTree::FindTask(const TreeScript::Step& step) const {
    const TaskTable::Entry* found = nullptr;
    for (const TaskTable::Entry& entry : tasks_.GetEntries()) {
        if (entry.name != step.task || entry.arity != step.arguments.size()) continue;
        if (found) throw DataError(step.place, fmt::format("two components offer the task {}", step.task));
        found = &entry;
    }
    if (found) return *found;
    throw DataError(step.place,
                    fmt::format("no component offers a task {} with {} arguments", step.task, step.arguments.size()));
}

TreeStatus BehaviorTree::Tick() {
    TreeStatus status = kFailed;
    // If a task throws, `status` keeps its kFailed, and the reset clears the steps that were left
    // running on the way down to it.
    if (!states_.empty() && !Contain(*this, [&] { status = Run(0); })) Reset();
    return status;
}

void BehaviorTree::Reset() {
    if (!states_.empty()) Interrupt(0);
}

// A step that ends is left ready for its next run; only its caller learns how it ended.
TreeStatus BehaviorTree::Run(std::size_t index) {
    TreeStatus status = kRunning;
    switch (script_->steps[index].kind) {
        case Kind::kTask:
            status = RunTask(index);
            break;
        case Kind::kSequence:
            status = RunInOrder(index, index + 1, kSucceeded);
            break;
        case Kind::kChoose:
            status = RunInOrder(index, index + 1, kFailed);
            break;
        case Kind::kParallel:
            status = RunParallel(index);
            break;
        case Kind::kWhile:
            status = RunWhile(index);
            break;
        case Kind::kRepeat:
            status = RunInOrder(index, index + 1, kSucceeded);
            if (status == kSucceeded) {
                // Rewound by hand because the step stays running, and `RunInOrder` picks its first
                // child only for a ready step. Returning here limits a repeat to one finished pass
                // per tick, so children that succeed at once can't loop forever. A failing child
                // ends it.
                states_[index].child = static_cast<std::uint32_t>(index + 1);
                status = kRunning;
            }
            break;
        case Kind::kTry:
            if (RunInOrder(index, index + 1, kSucceeded) != kRunning) status = kSucceeded;
            break;
        case Kind::kNot:
            status = Run(index + 1);
            if (status != kRunning) status = status == kSucceeded ? kFailed : kSucceeded;
            break;
        case Kind::kHold:
            break;
    }
    // This also clears the result that a completed task left in its state, so that the step's next
    // run calls the task again.
    states_[index].status = status == kRunning ? kRunning : kReady;
    return status;
}

TreeStatus BehaviorTree::RunTask(std::size_t index) {
    State& state = states_[index];
    if (state.status == kSucceeded || state.status == kFailed) return state.status;  // Completed between two ticks.

    state.isFirstTick = state.status == kReady;
    // A new number for each run makes the handles of earlier runs stale, so a late completion
    // can't end this one.
    if (state.isFirstTick) ++state.run;
    state.status = kRunning;

    const TreeTask handle(*this, index, state.run);
    using enum TaskTable::Call::Outcome;
    const TaskTable::Call::Outcome outcome = bound_[index](handle, script_->steps[index].arguments);
    if (outcome != kActed) return outcome == kTrue ? kSucceeded : kFailed;
    return state.status == kReady ? kFailed : state.status;  // Ready again if the task reset its own tree.
}

// Goes through the children as long as they end with `goOnAfter`, and returns the first other
// status: a sequence goes on after success, a choice after failure. While running, `child` stays
// on the waiting one, so the children before it are not run again.
TreeStatus BehaviorTree::RunInOrder(std::size_t index, std::size_t firstChild, TreeStatus goOnAfter) {
    State& state = states_[index];
    if (state.status == kReady) state.child = static_cast<std::uint32_t>(firstChild);
    for (; state.child < script_->steps[index].end;
         state.child = static_cast<std::uint32_t>(script_->steps[state.child].end)) {
        if (const TreeStatus status = Run(state.child); status != goOnAfter) return status;
    }
    return goOnAfter;
}

// Tests the conditions again in every tick, before the body goes on from where it was. A condition
// that is still running counts as not met.
TreeStatus BehaviorTree::RunWhile(std::size_t index) {
    const bool wasRunning = states_[index].status == kRunning;
    std::size_t child = index + 1;
    for (std::size_t condition = 0; condition < script_->steps[index].conditions; ++condition) {
        const TreeStatus status = Run(child);
        if (status != kSucceeded) {
            // Clears the body left waiting by an earlier tick, or the condition that has just
            // begun to wait.
            if (wasRunning || status == kRunning) Interrupt(index);
            return kFailed;
        }
        child = script_->steps[child].end;
    }
    return RunInOrder(index, child, kSucceeded);
}

TreeStatus BehaviorTree::RunParallel(std::size_t index) {
    const bool isStarting = states_[index].status == kReady;
    TreeStatus result = kSucceeded;
    for (std::size_t child = index + 1; child < script_->steps[index].end; child = script_->steps[child].end) {
        // A failure would have ended the whole group, so ready can only mean success here.
        if (!isStarting && states_[child].status == kReady) continue;  // It has succeeded in an earlier tick.
        const TreeStatus status = Run(child);
        if (status == kFailed) {
            Interrupt(index);
            return kFailed;
        }
        if (status == kRunning) result = kRunning;
    }
    return result;
}

// Descendants directly follow their step, so one range covers them all. Handles to the tasks among
// them stop counting as running, and the tasks are not told.
void BehaviorTree::Interrupt(std::size_t index) {
    for (std::size_t step = index; step < script_->steps[index].end; ++step) states_[step].status = kReady;
}

std::string BehaviorTree::DescribeState() const {
    std::string description;
    for (std::size_t index = 0; index < states_.size(); ++index) {
        const TreeScript::Step& step = script_->steps[index];
        const bool isLeaf = step.kind == Kind::kTask || step.kind == Kind::kHold;
        const bool isRunning = isLeaf && states_[index].status == kRunning;
        const auto text = debugTexts_.find(index);
        if (!isRunning && text == debugTexts_.end()) continue;

        description += fmt::format("{} {}", step.place, step.kind == Kind::kHold ? "hold" : step.task);
        if (isRunning) description += " (running)";
        if (text != debugTexts_.end()) description += ": " + text->second;
        description += '\n';
    }
    return description;
}

}  // namespace rt
