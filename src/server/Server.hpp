#pragma once

#include <memory>
#include <string>
#include <vector>

namespace server {

struct Options {
    std::string bind = "127.0.0.1";
    /// 0 lets the system choose one.
    std::vector<int> ports{9930, 9933};
    std::string loginCode;
    /// For each of these, 0 bounds nothing.
    std::size_t mostConnections = 4096;
    /// An IPv6 address counts by its first 64 bits. A household's few games stay well within it.
    std::size_t mostConnectionsPerAddress = 64;
    /// What one player may send on to its opponent, on average; four seconds of it may come at once.
    std::size_t mostRelayedKiBPerSecond = 256;
    /// For the bytes that wait in the server: half-read frames, unsent ones and held ones.
    std::size_t memoryBudgetMiB = 96;
};

/// The duel server: one zone behind any number of ports, all on one thread.
class Server {
public:
    /// Listens at once; throws when it cannot.
    explicit Server(const Options& options);
    ~Server();

    std::vector<int> GetPorts() const;

    /// From now on, SIGINT and SIGTERM do what `Stop` does.
    void StopOnSignals();

    /// Serves until `Stop`, which any thread may call. The connections close with the server.
    void Run();
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace server
