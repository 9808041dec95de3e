#include "runtime/core/Runtime.hpp"

#include <malloc.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "runtime/core/Clock.hpp"
#include "runtime/core/Global.hpp"

namespace rt {
namespace {

constexpr int kLargeAllocation = 512 * 1024;

struct Run {
    struct Kept {
        void* object;
        void (*release)(void*);
    };

    RunOptions options;
    std::array<Signal<>, static_cast<std::size_t>(Phase::SceneChange) + 1> phases;
    Signal<> ending;
    std::vector<Kept> globals;
    bool quitRequested = false;
    int targetFrameRate = 60;
};

std::unique_ptr<Run> currentRun;

Run& GetRun() {
    if (!currentRun) throw std::logic_error("No run is in progress");
    return *currentRun;
}

}  // namespace

Runtime::Runtime(RunOptions options) {
    if (currentRun) throw std::logic_error("A run is already in progress");
    // Large buffers come and go: pictures while they are rasterised and uploaded, sounds while they are decoded. Left
    // to move its own threshold, the allocator soon takes them from the heap, where their holes stay with the
    // process (30 MiB by the end of a battle). Mapped apart, each is given back when it is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
    currentRun = std::make_unique<Run>();
    currentRun->options = std::move(options);
    Global<Clock>();  // First, so that it is the last to go.
}

Runtime::~Runtime() {
    currentRun->ending.RunNewestFirst();
    // A destructor may still make a global, which then joins the end of the list.
    while (!currentRun->globals.empty()) {
        const Run::Kept kept = currentRun->globals.back();
        currentRun->globals.pop_back();
        kept.release(kept.object);
    }
    currentRun.reset();
}

void Runtime::Step(float realSeconds) {
    Global<Clock>().BeginFrame(realSeconds);
    for (const Signal<>& phase : GetRun().phases) phase();
}

void detail::KeepForRun(void* object, void (*release)(void*)) { GetRun().globals.push_back({object, release}); }

const RunOptions& GetRunOptions() { return GetRun().options; }

Signal<>& OnPhase(Phase phase) { return GetRun().phases[static_cast<std::size_t>(phase)]; }

Signal<>& OnRunEnding() { return GetRun().ending; }

void RequestQuit() { GetRun().quitRequested = true; }

bool IsQuitRequested() { return GetRun().quitRequested; }

void SetTargetFrameRate(int framesPerSecond) { GetRun().targetFrameRate = std::max(framesPerSecond, 1); }

int GetTargetFrameRate() { return GetRun().targetFrameRate; }

}  // namespace rt
