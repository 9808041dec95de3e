#pragma once

#include <string>
#include <vector>

#include "net/Object.hpp"

namespace net {

struct User {
    int id = 0;
    std::string name;
    /// The user's seat in a game room, from 1; 0 anywhere else.
    int playerId = 0;

    Object ToObject() const;
    static User From(const Object& data);
};

struct Room {
    int id = 0;
    std::string name;
    std::string group;
    bool isGame = false;
    bool isHidden = false;
    bool isPasswordProtected = false;
    int maxUsers = 0;
    int maxSpectators = 0;
    int userCount = 0;
    /// Known only of a game room that one is in.
    std::vector<User> users;

    Object ToObject() const;
    static Room From(const Object& data);
};

}  // namespace net
