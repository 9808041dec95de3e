/*
 * Drives coroutines from their first wait to their end and passes their outcome on through a
 * shared TaskState. A wait puts Resume on the awaited state's signal; when that state finishes,
 * Resume either continues the coroutine or, if its owner has gone, ends it. Coroutines also enter
 * a global list, which is swept for orphans at scene changes and emptied at the end of the run, so
 * that a wait that never ends does not leak its frame.
 */
#include "runtime/tasks/TaskState.hpp"

#include <vector>

#include "runtime/core/Global.hpp"
#include "runtime/core/Runtime.hpp"

namespace rt::detail {
namespace {

/// Every unfinished coroutine, so that one whose wait never ends is still freed with its owner or with the run.
class Coroutines final : public Object {
public:
    Coroutines() {
        OnPhase(Phase::SceneChange).Add(*this, &Coroutines::AbandonOrphans);
        OnRunEnding().Add(*this, &Coroutines::DiscardAll);
    }
    ~Coroutines() override { DiscardAll(); }

    std::vector<Ref<Coroutine>> all;

private:
    void AbandonOrphans() {
        // Those who learn of a cancellation may start more coroutines.
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (Coroutine* coroutine = all[index].Get(); coroutine && coroutine->IsOrphaned()) coroutine->Abandon();
        }
        // References to coroutines that have ended are dropped only here, after the loop, so that
        // no index shifts during it.
        std::erase_if(all, [](const Ref<Coroutine>& coroutine) { return !coroutine; });
    }

    void DiscardAll() {
        while (!all.empty()) {
            const Ref<Coroutine> last = std::move(all.back());
            // Taken off the list first, because destroying a frame runs the destructors of its
            // locals, which may reach this list again.
            all.pop_back();
            if (last) last->Discard();
        }
    }
};

}  // namespace

bool TaskState::Finish(TaskStatus outcome, std::exception_ptr exception) {
    if (status != TaskStatus::Pending) return false;
    status = outcome;
    fault = std::move(exception);
    // The waiters may drop the last handle to this state, so the signal is moved to the stack and
    // no member is touched after the call. The status is set before, so they already see the
    // outcome.
    const Signal<> waiters = std::move(finished);
    waiters();
    return true;
}

void TaskState::ThrowUnlessSucceeded() const {
    switch (status) {
        case TaskStatus::Succeeded:
            return;
        case TaskStatus::Faulted:
            std::rethrow_exception(fault);
        case TaskStatus::Cancelled:
            throw TaskCancelled();
        case TaskStatus::Pending:
            throw std::logic_error("The task has not finished");
    }
}

Coroutine::Coroutine(Owner owner, std::shared_ptr<TaskState> state)
    : owner_(std::move(owner)), state_(std::move(state)) {
    Global<Coroutines>().all.emplace_back(*this);
}

Coroutine::~Coroutine() = default;

void Coroutine::ResumeAfter(TaskState& awaited) {
    waiting_ = true;
    awaited.finished.Add(*this, &Coroutine::Resume);
}

void Coroutine::Resume() {
    // An orphan that has not returned still has the initial outcome, Cancelled, and that is what
    // its waiters get.
    if (IsOrphaned()) return End();
    waiting_ = false;
    handle_.resume();
}

void Coroutine::Abandon() {
    if (waiting_) End();
}

void Coroutine::Discard() {
    // Unlike End, this leaves the task pending, so no waiter runs while the run is being torn
    // down.
    if (waiting_) handle_.destroy();
}

void Coroutine::End() {
    // This object is the promise and lies inside the frame that is destroyed below, so whatever
    // Finish needs is copied to the stack first.
    const std::shared_ptr<TaskState> state = state_;
    const TaskStatus outcome = outcome_;
    const std::exception_ptr fault = fault_;
    EndLife();
    handle_.destroy();
    state->Finish(outcome, fault);
}

void Coroutine::unhandled_exception() {
    try {
        throw;
    } catch (const TaskCancelled&) {
        outcome_ = TaskStatus::Cancelled;
    } catch (...) {
        outcome_ = TaskStatus::Faulted;
        fault_ = std::current_exception();
    }
}

}  // namespace rt::detail
