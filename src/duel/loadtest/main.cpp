#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "duel/loadtest/StressTest.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/render/RealTimeLoop.hpp"
#include "runtime/scene/Scenes.hpp"

int main(int argc, char** argv) try {
    rt::RunOptions options{.headless = false};
    std::optional<std::string> host;
    std::optional<int> port;

    CLI::App parser("Loads a Tolvane duel server with simulated players.", "tolvane-loadtest");
    parser.add_option("--host", host, "The server's address; the setting duel.load_test_host by default");
    parser.add_option("--port", port, "Its port; the setting duel.common_port by default")->check(CLI::Range(1, 65535));
    parser.add_option("--settings", options.settingsFile, "Settings to lay over the game's")->check(CLI::ExistingFile);
    CLI11_PARSE(parser, argc, argv);

    rt::Runtime runtime(options);
    if (host) rt::Settings::Current().Override("duel.load_test_host", *host);
    if (port) rt::Settings::Current().Override("duel.common_port", *port);
    rt::RegisterScene("StressTest", Tolvane::StressTest::BuildScene);
    rt::LoadScene("StressTest");
    rt::GetDisplay().OpenWindow("Tolvane load test", "Textures/Icons/app");
    rt::RunInRealTime(runtime);
    return EXIT_SUCCESS;
} catch (const std::exception& problem) {
    fmt::print(stderr, "tolvane-loadtest: {}\n", problem.what());
    return EXIT_FAILURE;
}
