/*
 * Starts the duel server from the command line. Options are parsed first, then the login code is
 * read from the settings files and the descriptor limit raised, and only then does the server open
 * its ports and run until a signal stops it. An exception on the way ends the process with a
 * message and exit code 1.
 */
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/Server.hpp"

namespace {

namespace fs = std::filesystem;

/// The game's shipped settings and then the user's, as the game itself finds them.
std::vector<fs::path> FindSettingsFiles(const std::string& given) {
    // Goes up two levels from the executable: /opt/game/bin/tolvane-server leads to
    // /opt/game/assets/settings.json. The working directory plays no part.
    const fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets/settings.json";
    if (!given.empty()) return {shipped, given};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. Without HOME as well, the path is relative to the
    // working directory.
    const fs::path folder = config && *config ? fs::path(config) : fs::path(home ? home : "") / ".config";
    return {shipped, folder / "tolvane/settings.json"};
}

std::string ReadLoginCode(const std::string& settingsFile) {
    const nlohmann::json::json_pointer setting("/duel/login_code");
    std::string code;
    for (const fs::path& path : FindSettingsFiles(settingsFile)) {
        std::ifstream file(path);
        // A file that cannot be opened is skipped; one that opens but does not parse is an error,
        // since the parser then returns a discarded value, which is no object.
        if (!file) continue;
        // Without the parser's message, which quotes the text around the fault.
        const auto settings = nlohmann::json::parse(file, nullptr, false);
        if (!settings.is_object()) throw std::runtime_error(path.string() + " is not a JSON object");
        // The code found so far is the default, so a later file overrides an earlier one only when
        // it has the setting.
        code = settings.value(setting, code);
    }
    if (code.empty()) throw std::runtime_error("The settings have no duel.login_code");
    return code;
}

// Raises the soft limit on open files to the hard one, which needs no privilege. A failure is
// ignored, and the server then runs with the limit it had.
void AllowManySockets() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int main(int argc, char** argv) try {
    server::Options options;
    std::string settingsFile;
    CLI::App app("Matches Tolvane players and relays their duels.", "tolvane-server");
    app.add_option("--bind", options.bind, "The address to listen on; 0.0.0.0 serves other machines")
        ->capture_default_str();
    app.add_option("--port", options.ports, "A port to listen on; may be repeated")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--max-connections", options.mostConnections, "Connections held at once; 0 for no bound")
        ->capture_default_str();
    app.add_option("--max-per-address", options.mostConnectionsPerAddress,
                   "Connections held at once from one address (an IPv6 address counts by its first 64 bits); 0 for "
                   "no bound")
        ->capture_default_str();
    app.add_option("--max-relay-rate", options.mostRelayedKiBPerSecond,
                   "KiB a second that one player may send on to its opponent, four seconds' worth at once; a player "
                   "who sends more is dropped. 0 for no bound")
        ->capture_default_str();
    app.add_option("--memory-budget", options.memoryBudgetMiB,
                   "MiB for all the bytes that wait in the server; a connection that finds no room is dropped")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--settings", settingsFile, "A file to use in place of the user's settings.json")
        ->check(CLI::ExistingFile);
    // Returns from `main` here after --help or a bad argument, before any file is read or port
    // opened.
    CLI11_PARSE(app, argc, argv);

    spdlog::set_pattern("%Y-%m-%d %T.%e %^%L%$ %v");
    options.loginCode = ReadLoginCode(settingsFile);
    AllowManySockets();

    server::Server server(options);
    server.StopOnSignals();
    // The ports come from the server and not from the options, so a port given as 0 is logged with
    // its real number.
    for (const int port : server.GetPorts()) spdlog::info("Listening on {}:{}", options.bind, port);
    server.Run();
    spdlog::info("Stopped");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tolvane-server: {}\n", error.what());
    return 1;
}
