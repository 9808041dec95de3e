#pragma once

#include <memory>

/// A bad line in front of a local server: it holds each byte for 200 ms, give or take 80, in either direction, and
/// passes it on in small pieces that ignore the frames' bounds.
///
/// It runs on the test's clock and not the system's, so the games see the same delay however fast they are played.
class LaggyProxy {
public:
    explicit LaggyProxy(int serverPort);
    ~LaggyProxy();

    int GetPort() const;
    /// Takes new connections and bytes, and passes on what has become due.
    void Advance(double seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};
