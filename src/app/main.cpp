/*
 * Reads the command line, sets up the runtime, starts the game and runs it in a window until the
 * loop ends, turning an exception into a message and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Game.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/os/System.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/render/RealTimeLoop.hpp"

// The try block encloses the whole body, so the runtime is already destroyed when the handler
// prints.
int main(int argc, char** argv) try {
    rt::RunOptions options{.headless = false};

    CLI::App parser("Tolvane: raise an army, mine gold and fell the enemy's statue.", "tolvane");
    parser.set_version_flag("--version", fmt::format("Tolvane {}", rt::os::VersionText()));
    parser.add_option("--data-dir", options.dataFolder, "Folder of the saves")->default_str(rt::os::DataFolder());
    parser.add_option("--settings", options.settingsFile, "Settings to lay over the game's")
        ->check(CLI::ExistingFile)
        ->default_str(rt::os::ConfigFolder() + "/settings.json");
    // This macro returns from main on --help, --version or a bad argument, so none of these
    // creates a runtime or opens a window.
    CLI11_PARSE(parser, argc, argv);

    rt::Runtime runtime(options);
    Tolvane::StartGame();
    // Before the first frame: a launch that nobody saw must not use up the tutorial.
    rt::GetDisplay().OpenWindow("Tolvane", "Textures/Icons/app");
    rt::RunInRealTime(runtime);
    return EXIT_SUCCESS;
} catch (const std::exception& problem) {
    fmt::print(stderr, "tolvane: {}\n", problem.what());
    return EXIT_FAILURE;
}
