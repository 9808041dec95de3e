/*
 * Drives tasks, routines and timers by hand, completing sources directly and stepping the
 * runtime's frames, so that every outcome comes at a known moment. A TaskSource ends its task from
 * outside, and Doubled and Worker::AddTicks are coroutines that pass such an ending on. Routines
 * and timers that belong to a component or node must end with it, while unbound ones go on.
 */
#include <gmock/gmock.h>

#include "runtime/scene/Scenes.hpp"
#include "runtime/tasks/Routine.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
namespace {

using TaskTest = RuntimeTest;

Task<int> Doubled(Task<int> task) { co_return 2 * co_await task; }

struct Worker : Component {
    int ticks = 0;

    Routine TickEverySecond() {
        for (;;) {
            co_await Wait(1);
            ++ticks;
        }
    }

    Task<int> AddTicks(Task<int> task) { co_return ticks + co_await task; }
};

TEST_F(TaskTest, EveryAwaiterGoesOnAndMayDestroyTheSource) {
    auto source = std::make_unique<TaskSource<int>>();
    // This callback is registered first and destroys the source while SetResult is still running,
    // so the awaiters behind it must be resumed without touching the source again. They finish
    // inside SetResult, with no frame run: 2 * 3 = 6, and doubled once more 12.
    source->GetTask().OnDone([&] { source.reset(); });
    const Task<int> twice = Doubled(source->GetTask());
    const Task<int> fourTimes = Doubled(Doubled(source->GetTask()));
    source->SetResult(3);
    EXPECT_EQ(twice.GetResult(), 6);
    EXPECT_EQ(fourTimes.GetResult(), 12);
}

TEST_F(TaskTest, FaultsAndCancellationsTravelUp) {
    const TaskSource<int> cancelled;
    const TaskSource<int> faulted;
    const Task<int> follower = Doubled(cancelled.GetTask());
    // WhenAll waits for its slowest member even after others have failed, while WhenAny takes any
    // ending, a cancellation too, and answers with the index: follower is 1.
    const Task<> all = WhenAll({follower, Doubled(faulted.GetTask()), Delay(100)});
    const Task<std::size_t> any = WhenAny({Delay(100), follower});
    ReportIfFaulted(follower);
    ReportIfFaulted(all);

    cancelled.Cancel();
    EXPECT_FALSE(cancelled.SetResult(1));
    faulted.SetFault(std::make_exception_ptr(std::range_error("boom")));
    EXPECT_EQ(follower.GetStatus(), TaskStatus::Cancelled);
    EXPECT_EQ(any.GetResult(), 1u);
    EXPECT_FALSE(all.IsDone());

    // Six frames cover the 100 ms of the Delay. Among the members' endings the fault outranks the
    // cancellation, and only the fault is reported; the cancelled follower leaves nothing in
    // TakeFaults.
    RunFrames(6);
    EXPECT_THROW(all.GetResult(), std::range_error);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("boom"));
}

TEST_F(TaskTest, ACoroutineEndsWithItsObject) {
    Node& node = SceneRoot().AddChild("Worker");
    const TaskSource<int> never;
    const Task<int> task = node.Add<Worker>().AddTicks(never.GetTask());
    node.Destroy();
    RunFrames();
    EXPECT_EQ(task.GetStatus(), TaskStatus::Cancelled);
    // The coroutine was cancelled along with its node. Completing its source afterwards must not
    // resume it, since it would read ticks of a component that is gone.
    never.SetResult(1);
}

TEST_F(TaskTest, ARoutineFollowsTheTimeScaleAndEndsWithDeactivation) {
    Worker& worker = SceneRoot().AddChild("Worker").Add<Worker>();
    const Routine routine = worker.TickEverySecond();
    RunSeconds(2);
    EXPECT_EQ(worker.ticks, 2);

    GetClock().timeScale = 0;
    // With the time scale at 0 frames still pass, so NextFrame completes, but the scaled Wait(1)
    // stands still and ticks stays at 2.
    const Task<> frame = NextFrame();
    RunSeconds(2);
    EXPECT_TRUE(frame.IsDone());

    GetClock().timeScale = 1;
    worker.GetNode().SetActive(false);
    // Activating the node again does not revive a routine that the deactivation has ended.
    worker.GetNode().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    RunSeconds(2);
    EXPECT_EQ(worker.ticks, 2);
}

// The owner of a component's routines is made only when the first starts: deactivating before then, and ending
// routines later, must treat the routines started afterwards the same way.
TEST_F(TaskTest, RoutinesStartedAfterAnEarlierDeactivationStillEndWithTheNextOne) {
    Worker& worker = SceneRoot().AddChild("Worker").Add<Worker>();
    worker.GetNode().SetActive(false);
    worker.GetNode().SetActive(true);
    const Routine first = worker.TickEverySecond();
    RunSeconds(1);
    EXPECT_EQ(worker.ticks, 1);

    worker.SetEnabled(false);  // Only deactivation ends routines.
    RunSeconds(1);
    EXPECT_EQ(worker.ticks, 2);
    worker.SetEnabled(true);

    worker.GetNode().SetActive(false);
    worker.GetNode().SetActive(true);
    EXPECT_FALSE(first.IsRunning());
    const Routine second = worker.TickEverySecond();
    RunSeconds(1);
    EXPECT_EQ(worker.ticks, 3);

    worker.DestroyComponent();
    RunFrames();
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(TaskTest, DelayedCallsRepeatUntilCancelledAndLeaveARecycledObject) {
    Node& node = SceneRoot().AddChild("Pooled");
    int repeats = 0;
    // Belongs to no object, so CancelAllTimers on the node leaves it alone. It fires at 1, 1.5 and
    // 2 seconds, which makes 3 before the Cancel.
    const Timer timer = CallRepeatedly(1, 0.5f, [&] { ++repeats; });
    CallAfter(1, {node, [] { ADD_FAILURE() << "A timer of the last use fired"; }});
    node.CancelAllTimers();
    RunSeconds(2);
    timer.Cancel();
    RunSeconds(2);
    EXPECT_EQ(repeats, 3);
}

}  // namespace
}  // namespace rt
