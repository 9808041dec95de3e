/*
 * Decides what each frame from a peer does: it logs players in and out, pairs them by version, and
 * opens, lists and closes duel rooms. A peer is either among those without a login or logged in,
 * and a logged-in one may be in the lobby, waiting, or in a room. Every move into a room goes
 * through `Seat`, which first has `LeaveRoom` undo the earlier state. Peers are held as plain
 * pointers, so `OnDisconnected` has to run before one is destroyed.
 */
#include "server/Zone.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "net/DuelProtocol.hpp"

namespace server {
namespace {

using net::Op;
using namespace Tolvane;

constexpr int kLobbyId = 0;

// Counts from 1 to one below the largest int and then starts again at 1: 0 gives 1, and 2147483646
// gives 1 as well. It never yields 0, which stands for the lobby among rooms and for no login
// among users.
int NextId(int& last) { return last = last % (std::numeric_limits<int>::max() - 1) + 1; }

/// Takes as long wherever the first difference is.
bool IsSameSecret(std::string_view given, std::string_view secret) {
    // An empty secret matches nothing, and the loop is then skipped, as the modulo would divide by
    // zero. The modulo also keeps a longer `given` inside the secret; the size test has already
    // marked it as different.
    unsigned difference = given.size() != secret.size() || secret.empty();
    for (std::size_t index = 0; index < given.size() && !secret.empty(); ++index) {
        difference |= static_cast<unsigned char>(given[index] ^ secret[index % secret.size()]);
    }
    return difference == 0;
}

}  // namespace

// At 256 KiB a second the bound on unsent bytes is 2 * 4 * 256 KiB, or 2 MiB. Below 128 KiB a
// second, and at 0, the floor of 1 MiB holds.
Zone::Zone(std::string loginCode, std::size_t relayedBytesPerSecond, std::size_t budgetBytes)
    : loginCode_(std::move(loginCode)),
      relayedBytesPerSecond_(relayedBytesPerSecond),
      mostUnsentBytes_(
          std::max(std::size_t{1} << 20,
                   static_cast<std::size_t>(2 * kRelayBurstSeconds * static_cast<double>(relayedBytesPerSecond)))),
      budget_{.total = budgetBytes} {}

void Zone::OnConnected(Peer& peer) {
    peer.relayed = Allowance(relayedBytesPerSecond_, kRelayBurstSeconds);
    AwaitLogin(peer);
}

void Zone::AwaitLogin(Peer& peer) {
    withoutLogin_.push_back(&peer);
    ++withoutLoginByOrigin_[peer.origin];
    // The peer just added counts too, so the 1025th triggers this and may itself be the one to go.
    if (withoutLogin_.size() <= kMostPeersWithoutLogin) return;
    // The address that keeps the most waiting makes room, so that a crowd from a few addresses cannot push out a
    // player who rests at the name panel.
    const std::string& crowded =
        std::ranges::max_element(withoutLoginByOrigin_, {}, [](const auto& entry) { return entry.second; })->first;
    // The list runs from oldest to newest, so the first match is the oldest of that address.
    // `crowded` refers to a key in the map and must not be read after the next call, which may
    // erase it.
    Peer& oldest = **std::ranges::find(withoutLogin_, crowded, &Peer::origin);
    StopAwaitingLogin(oldest);
    oldest.Drop("was the oldest of too many without a login from its address");
}

void Zone::StopAwaitingLogin(Peer& peer) {
    const auto found = std::ranges::find(withoutLogin_, &peer);
    // A peer that has logged in or was pushed out is not in the list. Returning here keeps its
    // address from being counted down twice.
    if (found == withoutLogin_.end()) return;
    withoutLogin_.erase(found);
    const auto origin = withoutLoginByOrigin_.find(peer.origin);
    if (--origin->second == 0) withoutLoginByOrigin_.erase(origin);
}

// The peer may go in either state, so both are called; the one that does not apply returns early.
void Zone::OnDisconnected(Peer& peer) {
    Logout(peer);
    StopAwaitingLogin(peer);
}

// Room traffic, pings, logins and departures are handled here, and the rest needs a login. An
// extension frame is passed on in its encoded form, so the room can relay it without encoding it
// again.
void Zone::OnFrame(Peer& peer, std::string_view frame) {
    const std::optional<net::Envelope> envelope = net::Inspect(frame);
    if (!envelope) return peer.Drop("sent a malformed frame");

    switch (envelope->op) {
        case Op::Extension:
            if (peer.room && peer.room->GetId() == envelope->id)
                return peer.room->OnRequest(peer, envelope->text, frame);
            // The lobby has no extension, and a player may have been matched out of it a moment ago.
            if (peer.IsLoggedIn() && envelope->id == kLobbyId) return;
            return peer.Drop("sent to a room that it is not in");
        case Op::Ping:
            return peer.Send({Op::Pong, envelope->id});
        case Op::Login:
            return Login(peer, net::Decode(frame).value());
        case Op::Logout:
            // This must come before `Logout`, which clears the id: afterwards the test would fail
            // and the peer would be missing from those without a login.
            if (peer.IsLoggedIn()) AwaitLogin(peer);
            Logout(peer);
            return peer.Send({Op::Left});
        case Op::LeaveRoom:
            LeaveRoom(peer);
            return peer.Send({Op::Left});
        default:
            if (!peer.IsLoggedIn()) return peer.Drop("sent a request without a login");
            return OnSessionRequest(peer, net::Decode(frame).value());
    }
}

void Zone::OnSessionRequest(Peer& peer, const net::Message& request) {
    if (request.op == Op::JoinRoom) return JoinRoom(peer, request.id);
    if (request.op == Op::CreateRoom) return CreateRoom(peer, request.data);
    if (request.op != Op::ZoneRequest) return peer.Drop("sent a message that is no request");
    // Another zone request is passed over without an answer, and the connection stays.
    if (request.text == DuelCommand::QUICK_PLAY) QuickPlay(peer, request.data);
}

// Gives the reason for a refusal, or an empty view when the login may go on. The views point at
// literals, so they outlive the call. The code is compared only when a name is given; an empty
// name makes a guest.
std::string_view Zone::FindLoginFault(const Peer& peer, const net::Message& request) const {
    if (peer.IsLoggedIn()) return "Already logged in";
    if (request.data.Get<std::string>("zone") != ZONE_NAME) return "Unknown zone";
    if (request.text.size() > kLongestName) return "The name is too long";
    const auto code = request.data.Get<net::Object>("params").Get<std::string>(DuelField::LOGIN_CODE);
    if (!request.text.empty() && !IsSameSecret(code, loginCode_)) return "Wrong login code";
    return {};
}

void Zone::Login(Peer& peer, const net::Message& request) {
    if (const std::string_view fault = FindLoginFault(peer, request); !fault.empty()) {
        spdlog::info("Refused a login: {}", fault);
        return peer.Send({Op::LoginRefused, 0, std::string(fault)});
    }

    StopAwaitingLogin(peer);
    peer.isGuest = request.text.empty();
    peer.user.id = NextId(lastUserId_);
    peer.user.name = peer.isGuest ? "Guest#" + std::to_string(peer.user.id) : request.text;
    spdlog::info("User {} logged in{}", peer.user.id, peer.isGuest ? " as a guest" : "");

    if (peer.isGuest) {
        // The guest is registered and given the present list in the same call, so no change falls
        // between that list and what `Publish` sends later. The list arrives ahead of `LoggedIn`.
        guests_.push_back(&peer);
        std::string list;
        for (const auto& [id, room] : rooms_) {
            if (room.IsListed()) list += net::Encode({Op::RoomListed, id, {}, room.Describe().ToObject()});
        }
        peer.SendFrame(list);
    }
    peer.Send({Op::LoggedIn, 0, {}, peer.user.ToObject()});
    // Guests are latency probes and the load test's players, who find their rooms in the list; only a named player
    // asks for a match, so only a named player is joined to the lobby.
    if (!peer.isGuest) JoinLobby(peer);
}

void Zone::Logout(Peer& peer) {
    if (!peer.IsLoggedIn()) return;
    if (peer.isGuest) std::erase(guests_, &peer);
    // Leaving comes before the user is cleared, since the log line below still needs the id.
    LeaveRoom(peer);
    spdlog::info("User {} left", peer.user.id);
    peer.user = {};
}

void Zone::QuickPlay(Peer& peer, const net::Object& params) {
    const int* version = params.Find<int>(DuelField::VERSION_CODE);
    if (!version) return peer.Drop("asked for a match without a version");
    // A repeated request changes nothing. Without this, a waiting peer would find its own entry
    // and be matched with itself.
    if (peer.room || peer.awaitedVersion) return;
    if (!peer.isInLobby) JoinLobby(peer);

    // If nobody waits with version 7, the insertion succeeds and this peer waits under 7. When a
    // second peer asks with 7, the insertion fails and `entry` holds the first one.
    const auto [entry, isAlone] = waiting_.try_emplace(*version, &peer);
    if (isAlone) {
        peer.awaitedVersion = *version;
        return;
    }
    // Taken out of the map now, because seating the first peer erases its entry and `entry` is
    // then invalid.
    Peer& first = *entry->second;
    DuelRoom& room = OpenRoom({.name = "Duel", .group = "games", .isHidden = true});
    Seat(first, room);
    Seat(peer, room);
}

// The lobby has no entry in `rooms_`. Being in it is just the flag, and the description is made up
// for the message.
void Zone::JoinLobby(Peer& peer) {
    peer.isInLobby = true;
    const net::Room lobby{.id = kLobbyId, .name = std::string(THE_LOBBY_ROOM_NAME), .group = "default"};
    peer.Send({Op::Joined, kLobbyId, {}, lobby.ToObject()});
}

// A refused peer stays where it was, as the old room is left only in `Seat`.
void Zone::JoinRoom(Peer& peer, int roomId) {
    const auto found = rooms_.find(roomId);
    if (found == rooms_.end() || !found->second.IsListed()) return peer.Send({Op::JoinRefused, 0, "No such room"});
    DuelRoom& room = found->second;
    // Besides answering the client, this protects the reference: if the peer were alone in the
    // room, `Seat` would first leave it, erase it, and then enter a room that is gone.
    if (peer.room == &room) return peer.Send({Op::JoinRefused, 0, "Already in the room"});
    if (!room.HasFreeSeat()) return peer.Send({Op::JoinRefused, 0, "The room is full"});
    Seat(peer, room);
}

void Zone::CreateRoom(Peer& peer, const net::Object& request) {
    const auto refuse = [&peer](const char* why) { peer.Send({Op::CreateRefused, 0, why}); };
    const net::Room wish = net::Room::From(request);
    if (request.Get<std::string>("extension_id") != EXTENSION_ID ||
        request.Get<std::string>("extension_class") != EXTENSION_CLASS) {
        return refuse("Unknown extension");
    }
    if (!wish.isGame || wish.maxUsers != 2 || wish.maxSpectators != 0) return refuse("A room is a game for two");
    if (wish.name.empty() || wish.name.size() + wish.group.size() > kLongestName) return refuse("Bad room name");
    if (listedRooms_ == kMostListedRooms) return refuse("Too many rooms");

    // Balanced in `LeaveRoom` when the last player goes. Rooms made for a match do not pass
    // through here.
    ++listedRooms_;
    Seat(peer, OpenRoom({.name = wish.name, .group = wish.group}));
}

DuelRoom& Zone::OpenRoom(net::Room settings) {
    // Once the ids have wrapped around, one may still belong to an open room, so those are
    // skipped.
    do {
        settings.id = NextId(lastRoomId_);
    } while (rooms_.contains(settings.id));
    settings.isGame = true;
    settings.maxUsers = 2;
    // References into a map stay valid while other rooms come and go, so callers may hold this one
    // through `Seat`.
    return rooms_.try_emplace(settings.id, settings, budget_).first->second;
}

void Zone::Seat(Peer& peer, DuelRoom& room) {
    LeaveRoom(peer);
    room.Enter(peer);
    spdlog::info("User {} joined room {}", peer.user.id, room.GetId());
    Publish(room);
}

void Zone::LeaveRoom(Peer& peer) {
    peer.isInLobby = false;
    // At most one peer waits for each version, so the entry erased is this peer's own.
    if (const auto version = std::exchange(peer.awaitedVersion, std::nullopt)) waiting_.erase(*version);

    DuelRoom* const room = peer.room;
    if (!room) return;
    room->Exit(peer);
    // Guests must hear of the change while the room still exists, so publishing precedes the
    // erasure below.
    Publish(*room);
    if (!room->IsEmpty()) return;
    if (room->IsListed()) --listedRooms_;
    rooms_.erase(room->GetId());
}

// Sent after each entry and exit: a room with players is listed afresh with its new state, and an
// empty one is withdrawn. The frame is encoded once for all guests.
void Zone::Publish(const DuelRoom& room) {
    if (!room.IsListed()) return;
    const std::string frame = room.IsEmpty()
                                  ? net::Encode({Op::RoomUnlisted, room.GetId()})
                                  : net::Encode({Op::RoomListed, room.GetId(), {}, room.Describe().ToObject()});
    for (Peer* guest : guests_) guest->SendFrame(frame);
}

}  // namespace server
