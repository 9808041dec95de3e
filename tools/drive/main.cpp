/*
 * Plays a command script against a game: main turns the options into run options, Drive builds the
 * game and feeds it the script, and the exit status tells how that went. The commands are gathered
 * before parsing because the help footer lists them, and the same set then serves the script. An
 * exception ends the run with its message on stderr and a failure status, and a fault left over
 * from a finished run makes the status a failure too.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/Game.hpp"
#include "drive/Script.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/DateTime.hpp"
#include "support/TemporaryFolder.hpp"

namespace {

/// A usage too long for its column stands on a line of its own.
std::string DescribeCommand(const std::string& usage, const std::string& purpose) {
    constexpr std::size_t kColumn = 34;
    // "include FILE [TIMES]" has 20 characters, so 14 blanks follow it. From 34 characters on, the
    // usage gets its own line, and an empty string padded to 34 indents the purpose below it.
    if (usage.size() < kColumn) return fmt::format("  {:{}}{}\n", usage, kColumn, purpose);
    return fmt::format("  {}\n  {:{}}{}\n", usage, "", kColumn, purpose);
}

std::string Describe(const drive::Commands& commands) {
    std::string text = "Commands, one to a line:\n";
    text += DescribeCommand("include FILE [TIMES]", "run another script, once or that often");
    for (const drive::Command& command : commands) text += DescribeCommand(command.usage, command.purpose);
    return text;
}

// The game lives only inside this call, so it is gone before main collects the faults.
void Drive(const rt::RunOptions& options, double pace, const std::string& script, const drive::Commands& commands) {
    drive::Game game(options, Tolvane::StartGame, pace);
    if (script == "-") {
        drive::RunScript(std::cin, "input", game, commands);
    } else {
        drive::RunScriptFile(script, game, commands);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const drive::Commands commands = drive::GetAllCommands();
    const TemporaryFolder scratch;
    rt::RunOptions options{.dataFolder = scratch.path};
    std::uint64_t seed = 1;
    std::string size = "1280x720";
    std::string clock = "2026-03-02T12:00:00";
    // Zero stands for unlimited and can only come from this default, as the option's check rejects
    // it.
    double pace = 0;
    std::string script;

    CLI::App parser("Plays Tolvane from a script, without a display and on a simulated clock.");
    parser.add_option("--data-dir", options.dataFolder, "Folder of the saves; a fresh temporary one by default");
    parser.add_option("--settings", options.settingsFile, "Settings to lay over the game's")->check(CLI::ExistingFile);
    parser.add_option("--seed", seed, "Seed of the game and of the monkey")->capture_default_str();
    parser.add_option("--size", size, "Screen in pixels")->capture_default_str();
    parser.add_option("--clock", clock, "Wall clock at the start, ISO 8601")->capture_default_str();
    parser.add_option("--pace", pace, "Multiple of real time; unlimited by default")->check(CLI::PositiveNumber);
    parser.add_option("script", script, "File of commands, or - for standard input")->required();
    parser.footer(Describe(commands));
    CLI11_PARSE(parser, argc, argv);

    // Only the presence of the variable counts: even set to nothing, it keeps the log level as it
    // is.
    if (!std::getenv("TOLVANE_LOG")) rt::log::SetLevel(rt::log::Level::Warning);
    const rt::Vec2 screen = drive::Arguments(size).Size();
    options.screenWidth = static_cast<int>(screen.x);
    options.screenHeight = static_cast<int>(screen.y);
    options.seed = seed;
    options.simulatedClock = rt::DateTime::FromIso(clock).ToUnixMilliseconds();
    Drive(options, pace, script, commands);
    // What escaped while the run was ending has been logged.
    return rt::TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return EXIT_FAILURE;
}
