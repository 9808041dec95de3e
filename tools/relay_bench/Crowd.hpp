#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace relay_bench {

struct Traffic {
    std::size_t frameBytes = 0;
    std::size_t sent = 0;
    std::size_t outOfOrder = 0;
    /// One for each bundle that arrived.
    std::vector<float> latenciesInMilliseconds;
};

/// Pairs of players on loopback sockets who send what the load test's players do: five bundles a second with the
/// state of 80 units. They keep their frames ready-made, so that one thread can play thousands of them.
class Crowd {
public:
    /// Connects everyone. With `throughLobby`, each pair also logs in and is matched into a room of its own.
    Crowd(int port, int duels, bool throughLobby);
    ~Crowd();

    /// Sends for that long, and then waits a moment for what is still under way.
    Traffic Play(int seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace relay_bench
