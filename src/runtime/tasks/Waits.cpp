/*
 * Keeps timed calls in one list per phase and runs those that are due when the phase comes round.
 * Awaitable waits are built on the same lists: their call finishes a TaskSource, which resumes
 * whoever awaits it. The list owns the call and a Timer only watches it, so emptying the shared
 * action is what cancels a call.
 */
#include "runtime/tasks/Waits.hpp"

#include <optional>
#include <vector>

#include "runtime/core/Runtime.hpp"

namespace rt {
namespace {

/// The calls that wait for one phase of a later frame.
template <Phase kPhase>
class Schedule final : public Object {
public:
    Schedule() { OnPhase(kPhase).Add(*this, &Schedule::RunDue); }

    Timer Add(Action action, float seconds, TimeBase base, std::optional<float> interval = {}) {
        const Clock& clock = GetClock();
        auto call = std::make_shared<Action>(std::move(action));
        // The frame is noted so that RunDue can pass over calls added in the current frame, even
        // those with no delay.
        entries_.push_back({call, base, clock.Elapsed(base) + seconds, clock.Frame(), interval});
        return Timer(call);
    }

    Task<> After(float seconds, TimeBase base) {
        const TaskSource<> source;
        Add([source] { source.SetResult(); }, seconds, base);
        return source.GetTask();
    }

private:
    /// Float deltas do not add up exactly; without slack, a second's wait could take 61 frames.
    static constexpr double kSlack = 1e-5;

    struct Entry {
        std::shared_ptr<Action> call;
        TimeBase base;
        double due;
        std::uint64_t frame;
        std::optional<float> interval;

        // An action is empty once it was cancelled or, if it does not repeat, once it has run.
        bool IsOver() const { return !*call || !call->GetOwner().KeepsTimers(); }
    };

    void RunDue() {
        const Clock& clock = GetClock();
        // Goes by index because a call may add entries and so move the vector; for the same reason
        // the entry is not touched after Contain.
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            Entry& entry = entries_[index];
            if (entry.IsOver() || entry.frame == clock.Frame()) continue;
            // With due at 1.0 and 0.999995 elapsed, the sum is 1.000005, so the call runs now and
            // not a frame later.
            if (clock.Elapsed(entry.base) + kSlack < entry.due) continue;

            // A single call is emptied before it runs, so its timer is no longer pending inside
            // it. A repeating one runs from a copy, so it may cancel its own timer without
            // destroying the action being run.
            const Action action = entry.interval ? *entry.call : std::exchange(*entry.call, nullptr);
            // Counts from the due time and not from now, so lateness does not add up: due at 2.0
            // with interval 0.5 but run at 2.1, it is next due at 2.5. After a long frame it
            // catches up by one call per frame.
            entry.due += entry.interval.value_or(0);
            Contain(action.GetOwner(), action);
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.IsOver(); });
    }

    std::vector<Entry> entries_;
};

Schedule<Phase::Routines>& AfterUpdates() { return Global<Schedule<Phase::Routines>>(); }

}  // namespace

Task<> NextFrame() { return AfterUpdates().After(0, TimeBase::Unscaled); }

Task<> Wait(float seconds, TimeBase base) { return AfterUpdates().After(seconds, base); }

Task<> Delay(int milliseconds) {
    return Global<Schedule<Phase::Continuations>>().After(static_cast<float>(milliseconds) / 1000, TimeBase::Unscaled);
}

bool Timer::IsPending() const {
    // The lock fails once RunDue has erased the entry, so an old handle simply reports false.
    const auto call = call_.lock();
    return call && *call && call->GetOwner().KeepsTimers();
}

void Timer::Cancel() const {
    if (const auto call = call_.lock()) *call = nullptr;
}

Timer CallAfter(float seconds, Action action, TimeBase base) {
    return AfterUpdates().Add(std::move(action), seconds, base);
}

Timer CallRepeatedly(float firstAfter, float interval, Action action, TimeBase base) {
    return AfterUpdates().Add(std::move(action), firstAfter, base, interval);
}

Timer Deliver(Action action, float seconds) {
    return Global<Schedule<Phase::Deliveries>>().Add(std::move(action), seconds, TimeBase::Unscaled);
}

}  // namespace rt
