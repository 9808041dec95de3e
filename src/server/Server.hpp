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
};

/// The duel server: one zone behind any number of ports, all on one thread.
class Server {
public:
    static constexpr std::size_t kMostConnections = 4096;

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
