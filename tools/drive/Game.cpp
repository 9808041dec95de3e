/*
 * Runs the game one frame at a time for a script. Taps, drags and waits come down to Step, which
 * runs one frame, raises what escaped in it and, if asked, checks the labels. Starting and
 * restarting share Begin, which builds the runtime from the stored options, loads the first scene
 * and steps once. The log and the warnings are kept across restarts, since they belong to this
 * object and not to the runtime.
 */
#include "drive/Game.hpp"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "drive/Sight.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"

namespace drive {
namespace {

using Kind = rt::InputEvent::Kind;

constexpr int kFramesPerDrag = 12;
constexpr int kFramesPerLabelCheck = 30;

// Rounds to the nearest frame, so a wait of less than half a frame runs none.
long CountFrames(double seconds) { return std::lround(seconds / rt::Runtime::kFrameSeconds); }

void ThrowOnFaults() {
    const std::vector<std::string> faults = rt::TakeFaults();
    if (!faults.empty()) throw EscapedException(fmt::format("an exception escaped: {}", fmt::join(faults, "; ")));
}

}  // namespace

Game::Game(rt::RunOptions options, std::function<void()> start, double pace)
    : options_(std::move(options)), start_(std::move(start)), pace_(pace) {
    rt::log::SetListener([this](rt::log::Level level, std::string_view line) {
        log_.emplace_back(line);
        if (level >= rt::log::Level::Warning) warnings_.emplace_back(line);
    });
    // The destructor does not run when a constructor throws, so the listener, which holds `this`,
    // has to be removed here.
    try {
        Begin();
    } catch (...) {
        rt::log::SetListener({});
        throw;
    }
}

Game::~Game() { rt::log::SetListener({}); }

void Game::Begin() {
    runtime_.emplace(options_);
    start_();
    Step();
}

void Game::Restart(double secondsAway, const std::function<void(const std::string&)>& whileAway) {
    rt::GetClock().SkipWallClock(secondsAway);
    // The new run starts at the moved time, so this follows the skip and comes before Begin reads
    // the options.
    options_.simulatedClock = rt::GetClock().UtcMilliseconds();
    runtime_.reset();
    if (whileAway) whileAway(options_.dataFolder);
    Begin();
}

void Game::Step() {
    if (pace_ > 0) {
        const double now = rt::Clock::SteadySeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, nextFrameDue_ - now)));
        // At pace 2 a frame is due after half its length. A late frame counts from now, so lost
        // time is not caught up in a burst.
        nextFrameDue_ = std::max(nextFrameDue_, now) + rt::Runtime::kFrameSeconds / pace_;
    }
    runtime_->Step();
    ThrowOnFaults();
    if (watchesLabels && rt::GetClock().Frame() % kFramesPerLabelCheck == 0) CheckLabels();
}

void Game::Wait(double seconds) {
    for (long frames = CountFrames(seconds); frames > 0; --frames) Step();
}

bool Game::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last.
    for (long frames = CountFrames(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Game::Send(rt::InputEvent event) {
    rt::GetInput().Push(std::move(event));
    Step();
}

void Game::Tap(rt::Vec2 position) {
    Send({.kind = Kind::PointerDown, .position = position});
    Send({.kind = Kind::PointerUp, .position = position});
}

void Game::Drag(rt::Vec2 from, rt::Vec2 to) {
    Send({.kind = Kind::PointerDown, .position = from});
    for (int frame = 1; frame <= kFramesPerDrag; ++frame) {
        Send({.kind = Kind::PointerMove, .position = rt::Lerp(from, to, static_cast<float>(frame) / kFramesPerDrag)});
    }
    Send({.kind = Kind::PointerUp, .position = to});
}

}  // namespace drive
