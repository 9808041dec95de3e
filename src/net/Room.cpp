/*
 * Turns users and rooms into keyed objects and back. The two directions share nothing but the key
 * strings, so a key renamed in one must be renamed in the other: `Get` answers 0, false or empty
 * for a key that is absent or of another type, and no error is raised.
 */
#include "net/Room.hpp"

namespace net {

Object User::ToObject() const { return {{"id", id}, {"name", name}, {"seat", playerId}}; }

User User::From(const Object& data) {
    return {data.Get<int>("id"), data.Get<std::string>("name"), data.Get<int>("seat")};
}

Object Room::ToObject() const {
    Array members;
    for (const User& user : users) members.emplace_back(user.ToObject());
    return {{"id", id},           {"name", name},
            {"group", group},     {"game", isGame},
            {"hidden", isHidden}, {"locked", isPasswordProtected},
            {"seats", maxUsers},  {"spectators", maxSpectators},
            {"count", userCount}, {"users", members}};
}

Room Room::From(const Object& data) {
    Room room{.id = data.Get<int>("id"),
              .name = data.Get<std::string>("name"),
              .group = data.Get<std::string>("group"),
              .isGame = data.Get<bool>("game"),
              .isHidden = data.Get<bool>("hidden"),
              .isPasswordProtected = data.Get<bool>("locked"),
              .maxUsers = data.Get<int>("seats"),
              .maxSpectators = data.Get<int>("spectators"),
              .userCount = data.Get<int>("count")};
    // `Get` returns the array by value, and the loop keeps it alive while `user` points into it.
    // Elements that are not objects are skipped.
    for (const Value& member : data.Get<Array>("users")) {
        if (const Object* user = member.As<Object>()) room.users.push_back(User::From(*user));
    }
    return room;
}

}  // namespace net
