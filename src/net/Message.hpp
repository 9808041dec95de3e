#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/Object.hpp"

// A frame is a 4-byte big-endian length and then that many bytes of MessagePack: the array [op, id, text, data].

namespace net {

inline constexpr std::size_t kLengthBytes = 4;
inline constexpr std::size_t kLargestFrame = std::size_t{128} * 1024;
inline constexpr int kDeepestNesting = 12;
/// An object's keys are searched one by one, so a frame must not bring thousands.
inline constexpr std::uint32_t kMostFields = 64;

/// What a message is, and what its id, text and data then mean. The numbers are on the wire.
enum class Op : std::int32_t {
    // From a client.
    Login = 1,        ///< text: the name, empty for a guest; data: "zone", "password", "params".
    Logout = 2,       ///< Answered by `Left`.
    JoinRoom = 3,     ///< id: the room.
    CreateRoom = 4,   ///< data: the room's description with "extension_id" and "extension_class".
    LeaveRoom = 5,    ///< Whichever the user is in by now. Answered by `Left`.
    ZoneRequest = 6,  ///< text: the command; data: its parameters.
    Ping = 7,         ///< id: any number, which `Pong` brings back.

    // Both ways, so that a relay passes the bytes on as they are. id: the room; text: the command; data: parameters.
    Extension = 10,

    // From the server.
    LoggedIn = 20,       ///< data: the user.
    LoginRefused = 21,   ///< text: why.
    RoomListed = 22,     ///< data: a new or changed room.
    RoomUnlisted = 23,   ///< id: the room.
    Joined = 24,         ///< data: the room with its users.
    JoinRefused = 25,    ///< text: why.
    CreateRefused = 26,  ///< text: why.
    UserEntered = 27,    ///< data: the user.
    UserExited = 28,     ///< data: the user.
    Left = 29,           ///< Whatever came before it belongs to the room or login that was left.
    Pong = 30,
};

struct Message {
    Op op;
    std::int32_t id = 0;
    std::string text;
    Object data;
};

/// A message without its data; `text` points into the frame.
struct Envelope {
    Op op;
    std::int32_t id;
    std::string_view text;
};

/// The whole frame, length included.
std::string Encode(const Message& message);

/// Checks a whole frame in place, without building its data. Empty for one that is malformed in any way.
std::optional<Envelope> Inspect(std::string_view frame);

/// Empty for exactly the frames that `Inspect` refuses.
std::optional<Message> Decode(std::string_view frame);

}  // namespace net
