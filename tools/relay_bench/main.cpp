/*
 * Puts the same load on a bare relay and then on the server, prints a row for each, and compares
 * their processor time. The bare relay is this same program, started again with a flag. The exit
 * status reflects whether the server delivered all bundles in order; its speed does not affect it.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "relay_bench/BareRelay.hpp"
#include "relay_bench/Crowd.hpp"
#include "relay_bench/RelayProcess.hpp"

namespace relay_bench {
namespace {

struct Load {
    int duels = 1000;
    int seconds = 20;
};

struct Result {
    double cpuSeconds;
    bool isFaithful;
};

Result Measure(std::string_view name, std::vector<std::string> command, bool hasLobby, Load load) {
    // Declared before the crowd, so the players disconnect before the relay is stopped.
    const RelayProcess relay(std::move(command));
    Crowd crowd(relay.GetPort(), load.duels, hasLobby);
    // Read once all players are connected and matched, so that start-up and lobby stay out of the
    // figure.
    const double cpuBefore = relay.GetCpuSeconds();
    Traffic traffic = crowd.Play(load.seconds);
    const double cpuSeconds = relay.GetCpuSeconds() - cpuBefore;

    std::vector<float>& latencies = traffic.latenciesInMilliseconds;
    // Also keeps the percentile lookups below within the vector.
    if (latencies.empty()) throw std::runtime_error("Nothing arrived");
    std::sort(latencies.begin(), latencies.end());
    const std::size_t lost = traffic.sent - latencies.size();
    // Of 1000 sorted latencies, the median is the one at index 500 and the 99th percentile the one
    // at index 990.
    fmt::print("{:<12}{:>9}{:>7}{:>6}{:>11}{:>8.2f}{:>8.2f}{:>8.2f}{:>6.0f}\n", name, traffic.sent, traffic.frameBytes,
               lost, traffic.outOfOrder, cpuSeconds, latencies[latencies.size() / 2],
               latencies[latencies.size() * 99 / 100], relay.GetPeakMebibytes());
    return {cpuSeconds, lost == 0 && traffic.outOfOrder == 0};
}

}  // namespace
}  // namespace relay_bench

int main(int argc, char** argv) try {
    using namespace relay_bench;
    Load load;
    bool isBareRelay = false;
    CLI::App app("Holds many duels on a server of its own, over loopback, beside a relay that only copies bytes.");
    app.add_option("--duels", load.duels)->check(CLI::Range(1, 2000))->capture_default_str();
    app.add_option("--seconds", load.seconds)->check(CLI::Range(1, 300))->capture_default_str();
    app.add_flag("--bare-relay", isBareRelay, "Be that relay");
    CLI11_PARSE(app, argc, argv);

    // 2000 duels take 4000 sockets in this process and as many in the relay, which inherits the
    // raised limit.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    if (isBareRelay) {
        RunBareRelay();
        return 0;
    }
    // execv does not search the PATH, so the program needs its full path, which also locates the
    // server beside it.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    fmt::print("{:<12}{:>9}{:>7}{:>6}{:>11}{:>8}{:>8}{:>8}{:>6}\n", "", "bundles", "bytes", "lost", "reordered",
               "CPU s", "p50 ms", "p99 ms", "MiB");
    const Result bare = Measure("bare relay", {self, "--bare-relay"}, false, load);
    // All of its players come from one address.
    const Result server =
        Measure("server", {self.parent_path() / "tolvane-server", "--port", "0", "--max-per-address", "0"}, true, load);
    fmt::print("The server took {:.2f} times the bare relay's processor time.\n", server.cpuSeconds / bare.cpuSeconds);
    return server.isFaithful ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "tolvane-relay-bench: {}\n", error.what());
    return 1;
}
