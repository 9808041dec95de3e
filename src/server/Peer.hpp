#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/Message.hpp"
#include "net/Room.hpp"
#include "server/Allowance.hpp"

namespace server {

class DuelRoom;

/// A connected client as the zone sees it, whatever carries its bytes.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void SendFrame(std::string_view frame) = 0;
    void Send(const net::Message& message) { SendFrame(net::Encode(message)); }

    /// Ends the connection. The zone hears of that later, never from inside this call.
    virtual void Drop(std::string_view reason) = 0;

    /// The address that it comes from, as the server counts them; empty when it comes from none.
    std::string origin;
    /// Its id is 0 before a login.
    net::User user;
    bool isGuest = false;
    bool isInLobby = false;
    /// Set while it waits in the lobby for an opponent.
    std::optional<int> awaitedVersion;
    DuelRoom* room = nullptr;
    /// What it may send on to its opponent.
    Allowance relayed;

    bool IsLoggedIn() const { return user.id != 0; }
};

}  // namespace server
