#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Game.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/TemporaryFolder.hpp"

/// The whole game in this process, headless and on a simulated clock, for harnesses that feed it strangers' bytes.
/// An exception that the runtime had to contain is a finding, and ends the process.
class HostedGame {
public:
    HostedGame() { rt::log::SetLevel(rt::log::Level::Error); }
    ~HostedGame() { Stop(); }

    /// A new run, through the start-up until every service is registered.
    void Start() {
        runtime.emplace(rt::RunOptions{.dataFolder = scratch.path + "/data",
                                       .settingsFile = scratch.Write("settings.json", "{}"),
                                       .seed = 1,
                                       .simulatedClock = 1'772'452'800'000});
        Tolvane::StartGame();
        RunUntil([] { return Tolvane::ServiceLocator::HasService("PrefabManager"); }, 30);
    }

    void Stop() {
        runtime.reset();
        CheckFaults();
    }

    /// Answers whether `condition` came true within that many simulated seconds.
    template <typename Condition>
    bool RunUntil(Condition condition, float seconds) {
        for (; seconds > 0 && !condition(); seconds -= rt::Runtime::kFrameSeconds) Step();
        return condition();
    }

    void Step() {
        runtime->Step();
        CheckFaults();
    }

    void CheckFaults() {
        for (const std::string& fault : rt::TakeFaults()) {
            std::fprintf(stderr, "Escaped exception: %s\n", fault.c_str());
            std::abort();
        }
    }

    TemporaryFolder scratch;
    std::optional<rt::Runtime> runtime;
};
