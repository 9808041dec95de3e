#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/Events.hpp"

namespace net {

class Link;
struct Message;

/// One player's session with the game server, for use from one thread. Any number can live in a process.
///
/// What the server says waits until `NextEvent` takes it, and only then changes the user and the room. Leaving,
/// logging out and losing the connection clear them at once, and what was still on its way for them is dropped.
/// A request that needs a connection or a room does nothing without one.
class Client {
public:
    Client();
    ~Client();

    /// Drops any earlier connection. Answered by `event::Connection`.
    void Connect(const std::string& host, int port);
    /// No event follows.
    void Disconnect();
    bool IsConnected() const;

    /// Null when not logged in.
    const User* GetMySelf() const { return IsConnected() && mySelf_ ? &*mySelf_ : nullptr; }
    /// Null when in none.
    const Room* GetLastJoinedRoom() const { return IsConnected() && room_ ? &*room_ : nullptr; }
    /// The listed rooms by id. The server keeps only guests informed of them.
    const std::map<int, Room>& GetRooms() const { return rooms_; }

    /// An empty name asks for a guest's login.
    void Login(std::string_view name, std::string_view password, std::string_view zone, Object params = {});
    void Logout();

    void JoinRoom(int roomId);
    /// Also joins it.
    void CreateRoom(const Room& settings, std::string_view extensionId, std::string_view extensionClass);
    /// Also one that the server has put the user into unbeknown to this client.
    void LeaveRoom();

    void SendToZone(std::string_view cmd, Object params = {});
    void SendToRoom(std::string_view cmd, Object params = {});

    /// Measures the round trip now and then every `intervalSeconds`.
    void StartLagMonitor(float intervalSeconds);
    void StopLagMonitor() { StartLagMonitor(0); }

    std::optional<Event> NextEvent();

private:
    void Send(const Message& message);
    void ForgetRoom();
    void ForgetSession();
    std::optional<Event> Apply(Message& message);
    std::optional<Event> ApplyToRoom(Message& message);

    std::unique_ptr<Link> link_;
    std::optional<User> mySelf_;
    std::optional<Room> room_;
    std::map<int, Room> rooms_;
    /// The requests to leave or log out that the server has yet to confirm, and how many of them end with a logout.
    int unconfirmedLeaves_ = 0;
    int leavesUntilLoggedOut_ = 0;
};

}  // namespace net
