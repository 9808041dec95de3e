#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Signal.hpp"

namespace rt {

/// The parts of a frame, in their order. Drawing follows, when someone asks for it.
enum class Phase {
    Input,
    Deliveries,
    Continuations,
    Start,
    Update,
    Routines,
    Tweens,
    Rigs,
    Layout,
    Destruction,
    SceneChange,
};

struct RunOptions {
    std::string dataFolder;             ///< Empty: the user's data folder.
    std::string settingsFile;           ///< Empty: the user's settings file.
    std::optional<std::uint64_t> seed;  ///< Empty: different at every run.

    /// Milliseconds since 1970 UTC. When set, the wall clock starts there and moves only with the frames.
    std::optional<std::int64_t> simulatedClock;

    /// No window and no sound device: pictures are drawn off screen, and only on request.
    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;
};

/// One run of a game, from its start to its end. There is one at a time, and it lives on the main thread.
class Runtime {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit Runtime(RunOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame, `realSeconds` after the last.
    void Step(float realSeconds = kFrameSeconds);
};

const RunOptions& GetRunOptions();

/// Raised in every frame: `OnPhase(Phase::Tweens).Add(*this, &Player::Advance)`.
Signal<>& OnPhase(Phase phase);

/// Raised once when the run ends, newest subscriber first, while every `Global` is still there.
Signal<>& OnRunEnding();

/// Asks the loop that steps the run to stop after this frame.
void RequestQuit();
bool IsQuitRequested();

/// The pace that a loop in real time keeps.
void SetTargetFrameRate(int framesPerSecond);
int GetTargetFrameRate();

}  // namespace rt
