#pragma once

#include <string>
#include <variant>

#include "net/Room.hpp"

namespace net {
namespace event {

struct Connection {
    bool success;
};
struct ConnectionLost {};
/// While the lag monitor runs: the server has stopped answering, or answers again. The connection stands.
struct ConnectionRetry {};
struct ConnectionResume {};

struct Login {};
struct LoginError {
    std::string errorMessage;
};

struct RoomJoin {};
struct RoomJoinError {
    std::string errorMessage;
};
struct RoomCreationError {
    std::string errorMessage;
};
struct RoomAdded {
    Room room;
};
struct RoomRemoved {
    int roomId;
};

/// Always of another user: the client knows its own comings and goings at once.
struct UserEnterRoom {
    User user;
};
struct UserExitRoom {
    User user;
};

struct ExtensionResponse {
    std::string cmd;
    Object params;
};

struct PingPong {
    int lagValue;  ///< The round trip in milliseconds.
};

}  // namespace event

using Event = std::variant<event::Connection, event::ConnectionLost, event::ConnectionRetry, event::ConnectionResume,
                           event::Login, event::LoginError, event::RoomJoin, event::RoomJoinError,
                           event::RoomCreationError, event::RoomAdded, event::RoomRemoved, event::UserEnterRoom,
                           event::UserExitRoom, event::ExtensionResponse, event::PingPong>;

}  // namespace net
