/*
 * Lets a task report its end and reach its step's data through a handle that names the tree, the
 * step and the run.
 */
#include "runtime/behavior/TreeTask.hpp"

#include "runtime/behavior/BehaviorTree.hpp"

namespace rt {

TreeTask::TreeTask(BehaviorTree& tree, std::size_t step, std::uint32_t run) : tree_(tree), step_(step), run_(run) {}

void TreeTask::Complete(bool succeeded) const {
    if (IsRunning()) tree_->states_[step_].status = succeeded ? TreeStatus::kSucceeded : TreeStatus::kFailed;
}

bool TreeTask::IsRunning() const {
    if (!tree_) return false;
    const auto& state = tree_->states_[step_];
    // The number rules out a later run of the same step, the status a run that has ended or been
    // interrupted.
    return state.run == run_ && state.status == TreeStatus::kRunning;
}

bool TreeTask::IsFirstTick() const { return tree_->states_[step_].isFirstTick; }

bool TreeTask::IsInspected() const { return tree_ && tree_->inspected; }

void TreeTask::SetDebugText(std::string text) const { tree_->debugTexts_[step_] = std::move(text); }

// The slot belongs to the step, not the run, so its content outlasts restarts.
std::any& TreeTask::GetSlot() const { return tree_->data_[step_]; }

}  // namespace rt
