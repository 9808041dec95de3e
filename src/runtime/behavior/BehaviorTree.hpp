#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/behavior/TaskTable.hpp"
#include "runtime/behavior/TreeScript.hpp"
#include "runtime/scene/Component.hpp"

namespace rt {

enum class TreeStatus { kReady, kRunning, kSucceeded, kFailed };

/// Runs a script over the tasks of the `TaskProvider`s on its node, which it binds when it wakes and which must
/// live as long as it does. It moves only when ticked, and a tick allocates nothing.
class BehaviorTree final : public Component {
public:
    /// Lets tasks set debug texts, for `DescribeState`.
    bool inspected = false;

    /// From an asset such as "Trees/melee".
    explicit BehaviorTree(std::string_view path) : BehaviorTree(TreeScript::Load(path)) {}
    explicit BehaviorTree(std::shared_ptr<const TreeScript> script) : script_(std::move(script)) {}

    void OnWake() override;

    /// Goes on until something has to wait or the root ends; a root that has ended starts afresh in the next tick.
    /// A task that throws is reported and fails the whole tree.
    TreeStatus Tick();

    /// Interrupts whatever is running.
    void Reset();

    /// Asks for the first lines of what a tick reads, the state of the tree's first steps and how to call their tasks.
    void PrefetchTick() const {
        rt::Prefetch(states_.data());
        rt::Prefetch(bound_.data());
        rt::Prefetch(reinterpret_cast<const char*>(bound_.data()) + kCacheLine);
    }

    /// One line for each task that is running or has set a debug text.
    std::string DescribeState() const;

    const TreeScript& GetScript() const { return *script_; }

private:
    friend class TreeTask;

    /// What a tick reads and writes at each step, kept small so that a tree's steps share few cache lines.
    struct State {
        TreeStatus status = TreeStatus::kReady;
        bool isFirstTick = false;
        std::uint32_t run = 0;
        /// The child that a running group goes on with.
        std::uint32_t child = 0;
    };

    const TaskTable::Entry& FindTask(const TreeScript::Step& step) const;

    TreeStatus Run(std::size_t index);
    TreeStatus RunTask(std::size_t index);
    TreeStatus RunInOrder(std::size_t index, std::size_t firstChild, TreeStatus goOnAfter);
    TreeStatus RunWhile(std::size_t index);
    TreeStatus RunParallel(std::size_t index);
    void Interrupt(std::size_t index);

    // What a tick reads comes first; the table of tasks is read only while they are bound.
    std::shared_ptr<const TreeScript> script_;
    /// One per step of the script; empty until every task is bound.
    std::vector<State> states_;
    /// How to call the task of each step that is one, else empty: 32 bytes a step, in the script's order, so that
    /// the tasks of one tick share few cache lines.
    std::vector<TaskTable::Call> bound_;
    TaskTable tasks_;
    /// What each step's task keeps, which few tasks use.
    std::vector<std::any> data_;
    std::map<std::size_t, std::string> debugTexts_;
};

}  // namespace rt
