#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "net/Message.hpp"

namespace net {

/// One TCP connection of a client. A background thread, which all links share, does its reading, writing and
/// pinging, so none of that waits for a frame of the game.
class Link {
public:
    struct Opened {};
    struct Closed {
        bool wasOpen;
    };
    struct Lag {
        int milliseconds;
    };
    /// Pings have gone unanswered for a while, or are answered again.
    struct Stalled {
        bool isStalled;
    };
    using Arrival = std::variant<Opened, Closed, Lag, Stalled, Message>;

    /// Starts connecting.
    Link(const std::string& host, int port);
    /// Closes once what was sent has gone out.
    ~Link();

    /// Turns false the moment the connection is lost.
    bool IsOpen() const;
    void Send(const Message& message);
    /// Pings now and then every `seconds`; 0 stops that.
    void SetPingInterval(float seconds);

    std::optional<Arrival> Take();

private:
    class Thread;
    class Channel;

    std::shared_ptr<Thread> thread_;
    std::shared_ptr<Channel> channel_;
};

}  // namespace net
