#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Clock.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "support/TemporaryFolder.hpp"

/// A headless run with a fixed seed, a simulated clock and a data folder of its own.
/// An exception that the runtime had to contain fails the test, unless the test takes it with `rt::TakeFaults`.
class RuntimeTest : public testing::Test {
protected:
    /// 2026-03-02 12:00:00 UTC.
    static constexpr std::int64_t kStartOfTest = 1'772'452'800'000;

    RuntimeTest() {
        if (!std::getenv("TOLVANE_LOG")) rt::log::SetLevel(rt::log::Level::Warning);
        rt::log::SetListener([this](rt::log::Level, std::string_view line) { logLines.emplace_back(line); });
        runtime.emplace(options);
    }

    ~RuntimeTest() override {
        runtime.reset();
        rt::log::SetListener({});
        for (const std::string& fault : rt::TakeFaults()) ADD_FAILURE() << "Escaped exception: " << fault;
    }

    /// Ends the run and starts another on the same data folder, with `options` as they are now.
    void RestartRuntime() {
        options.simulatedClock = rt::GetClock().UtcMilliseconds();
        runtime.reset();
        runtime.emplace(options);
    }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) runtime->Step();
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / rt::Runtime::kFrameSeconds))); }

    /// Answers whether `condition` came true in time.
    template <typename Condition>
    bool RunUntil(Condition condition, float limitSeconds = 30) {
        for (float waited = 0; waited < limitSeconds && !condition(); waited += rt::Runtime::kFrameSeconds) RunFrames();
        return static_cast<bool>(condition());
    }

    bool WasLogged(std::string_view text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    TemporaryFolder folder;
    rt::RunOptions options{.dataFolder = folder.path + "/data",
                           .settingsFile = folder.Write("settings.json", "{}"),
                           .seed = 1,
                           .simulatedClock = kStartOfTest};
    std::vector<std::string> logLines;
    std::optional<rt::Runtime> runtime;
};
