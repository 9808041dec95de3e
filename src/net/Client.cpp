/*
 * Keeps one player's view of the session in step with what the server reports. Requests become
 * messages that go out through the link, while arrivals wait there until NextEvent takes them one
 * at a time. Apply handles the login and the room list and passes the rest to ApplyToRoom, which
 * keeps the joined room current. Leaving and logging out take effect here at once, so two counters
 * of unconfirmed requests decide which late messages still count.
 */
#include "net/Client.hpp"

#include <algorithm>

#include "net/Link.hpp"

namespace net {

// Defined here, where Link is a complete type, because the unique_ptr to it needs that for
// deletion.
Client::Client() = default;

Client::~Client() = default;

void Client::Connect(const std::string& host, int port) {
    // The new link has an inbox of its own, so nothing that the old connection still held can
    // reach this session. The counters restart because confirmations owed on the old connection
    // will not come.
    link_ = std::make_unique<Link>(host, port);
    ForgetSession();
    unconfirmedLeaves_ = 0;
    leavesUntilLoggedOut_ = 0;
}

void Client::Disconnect() {
    link_.reset();
    ForgetSession();
}

bool Client::IsConnected() const { return link_ && link_->IsOpen(); }

void Client::Send(const Message& message) {
    if (IsConnected()) link_->Send(message);
}

void Client::ForgetRoom() {
    room_.reset();
    // The player id belongs to the room, whereas the user stays logged in.
    if (mySelf_) mySelf_->playerId = 0;
}

void Client::ForgetSession() {
    room_.reset();
    mySelf_.reset();
    rooms_.clear();
}

void Client::Login(std::string_view name, std::string_view password, std::string_view zone, Object params) {
    Send({Op::Login,
          0,
          std::string(name),
          {{"zone", std::string(zone)}, {"password", std::string(password)}, {"params", std::move(params)}}});
}

void Client::Logout() {
    ForgetSession();
    if (!IsConnected()) return;
    // Notes how many confirmations are due up to and including this logout. Leaving a room and
    // then logging out makes both counters 2; a room left after the next login makes them 3 and 2.
    leavesUntilLoggedOut_ = ++unconfirmedLeaves_;
    Send({Op::Logout});
}

void Client::JoinRoom(int roomId) { Send({Op::JoinRoom, roomId}); }

void Client::CreateRoom(const Room& settings, std::string_view extensionId, std::string_view extensionClass) {
    Object data = settings.ToObject();
    // The extension's two names travel in the same object as the room's own settings.
    data.Put("extension_id", std::string(extensionId)).Put("extension_class", std::string(extensionClass));
    Send({Op::CreateRoom, 0, {}, std::move(data)});
}

void Client::LeaveRoom() {
    ForgetRoom();
    if (!IsConnected()) return;
    ++unconfirmedLeaves_;
    Send({Op::LeaveRoom});
}

void Client::SendToZone(std::string_view cmd, Object params) {
    Send({Op::ZoneRequest, 0, std::string(cmd), std::move(params)});
}

void Client::SendToRoom(std::string_view cmd, Object params) {
    if (room_) Send({Op::Extension, room_->id, std::string(cmd), std::move(params)});
}

void Client::StartLagMonitor(float intervalSeconds) {
    // The link ignores an interval that reaches it before the connection is open, so call this
    // after a successful `event::Connection`.
    if (link_) link_->SetPingInterval(intervalSeconds);
}

std::optional<Event> Client::NextEvent() {
    while (link_) {
        std::optional<Link::Arrival> arrival = link_->Take();
        if (!arrival) break;
        if (std::holds_alternative<Link::Opened>(*arrival)) return event::Connection{true};
        if (const auto* closed = std::get_if<Link::Closed>(&*arrival)) {
            // Drops the link, which also ends the loop on the next call. `closed` stays valid,
            // since it points into the local arrival.
            Disconnect();
            return closed->wasOpen ? Event(event::ConnectionLost{}) : Event(event::Connection{false});
        }
        // The link may be lost while older arrivals still wait. They are skipped until its Closed
        // comes up.
        if (!IsConnected()) continue;

        if (const auto* lag = std::get_if<Link::Lag>(&*arrival)) return event::PingPong{lag->milliseconds};
        if (const auto* stall = std::get_if<Link::Stalled>(&*arrival)) {
            return stall->isStalled ? Event(event::ConnectionRetry{}) : Event(event::ConnectionResume{});
        }
        // A message that yields no event does not end the call; the loop goes on to the next
        // arrival.
        if (std::optional<Event> event = Apply(std::get<Message>(*arrival))) return event;
    }
    return std::nullopt;
}

std::optional<Event> Client::Apply(Message& message) {
    if (message.op == Op::Left) {
        // Confirmations lower both counters. With 3 and 2 outstanding, two of them leave 1 and 0:
        // the new login counts again, but room messages wait for the third. Neither counter falls
        // below zero.
        unconfirmedLeaves_ = std::max(unconfirmedLeaves_ - 1, 0);
        leavesUntilLoggedOut_ = std::max(leavesUntilLoggedOut_ - 1, 0);
        return std::nullopt;
    }
    if (leavesUntilLoggedOut_ > 0) return std::nullopt;

    switch (message.op) {
        case Op::LoggedIn:
            mySelf_ = User::From(message.data);
            return event::Login{};
        case Op::LoginRefused:
            return event::LoginError{std::move(message.text)};
        case Op::RoomListed: {
            const Room room = Room::From(message.data);
            // A room already listed is replaced by its newer state without an event.
            const bool isNew = rooms_.insert_or_assign(room.id, room).second;
            // The list that comes ahead of a login is no news.
            return isNew && mySelf_ ? std::optional<Event>(event::RoomAdded{room}) : std::nullopt;
        }
        case Op::RoomUnlisted:
            rooms_.erase(message.id);
            return event::RoomRemoved{message.id};
        default:
            // Room messages need a user as well, which lets ApplyToRoom dereference `mySelf_`
            // unchecked.
            return unconfirmedLeaves_ == 0 && mySelf_ ? ApplyToRoom(message) : std::nullopt;
    }
}

std::optional<Event> Client::ApplyToRoom(Message& message) {
    if (message.op == Op::JoinRefused) return event::RoomJoinError{std::move(message.text)};
    if (message.op == Op::CreateRefused) return event::RoomCreationError{std::move(message.text)};
    if (message.op == Op::Joined) {
        ForgetRoom();
        room_ = Room::From(message.data);
        // The player id is found by looking up the user's own entry; without one it stays 0.
        for (const User& user : room_->users) {
            if (user.id == mySelf_->id) mySelf_->playerId = user.playerId;
        }
        return event::RoomJoin{};
    }

    if (!room_ || room_->id != message.id) return std::nullopt;
    if (message.op == Op::Extension) return event::ExtensionResponse{std::move(message.text), std::move(message.data)};
    if (message.op != Op::UserEntered && message.op != Op::UserExited) return std::nullopt;

    const User user = User::From(message.data);
    const bool entered = message.op == Op::UserEntered;
    // Removing the member first serves both cases: an exit is then done, and a user reported twice
    // is not listed twice.
    std::erase_if(room_->users, [&user](const User& member) { return member.id == user.id; });
    if (entered) room_->users.push_back(user);
    room_->userCount = static_cast<int>(room_->users.size());
    return entered ? Event(event::UserEnterRoom{user}) : Event(event::UserExitRoom{user});
}

}  // namespace net
