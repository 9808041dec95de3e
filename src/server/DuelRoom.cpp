/*
 * Seats two peers, announces the match when both are ready in the lobby, and starts it when both
 * are ready in the scene. OnRequest sorts the commands; what is meant for the opponent goes
 * through Forward, which charges the sender and holds the bytes back until the opponent's duel
 * screen has spoken. A peer's playerId, 1 or 2, picks its seat, so Enter has to come before a
 * peer's requests and its Exit.
 */
#include "server/DuelRoom.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "net/DuelProtocol.hpp"

namespace server {
namespace {

using net::Op;
using Tolvane::ClientMadeId;
using Tolvane::DuelCommand;
using Tolvane::DuelField;

constexpr int kAlly = 1;
constexpr int kEnemy = 2;
/// What even the smallest relayed frame counts as, so that a flood of tiny orders is bounded too.
constexpr std::size_t kLeastRelayedBytes = 256;

bool IsRelayed(std::string_view command) {
    return command == DuelCommand::SEND_BUNDLE || command == DuelCommand::CHANGE_CONTROL_COMMAND ||
           command == DuelCommand::SEND_NAME;
}

bool IsPlace(const net::Value& value) {
    const auto* axes = value.As<net::Array>();
    return axes && axes->size() == 3 &&
           std::ranges::all_of(*axes, [](const net::Value& axis) { return axis.As<float>(); });
}

/// What is wrong with a "6": it has to have the shape that the game sends, for the opponent's side of the field, under
/// an id that only a game makes.
std::string_view FindFault(const net::Object& unit) {
    const auto* id = unit.Find<std::string>(DuelField::ENTITY_ID);
    if (!id || !ClientMadeId::Fits(*id)) return "announced a unit under an id that is not a player's to give";
    // The frame is relayed as it came, so it names the side as the opponent sees it: the sender's
    // unit is an enemy there.
    if (!unit.Find<int>(DuelField::ENTITY_TYPE) || unit.Get<int>(DuelField::FACTION_TYPE) != kEnemy) {
        return "announced a unit without a kind, or not for its own army";
    }
    const net::Value* place = unit.Find(DuelField::VECTOR3);
    if ((place && !IsPlace(*place)) ||
        unit.Get<std::string>(DuelField::COMMAND) != DuelCommand::CREATE_ENTITY_FROM_CLIENT) {
        return "announced a unit in a malformed message";
    }
    return {};
}

}  // namespace

DuelRoom::DuelRoom(net::Room settings, Budget& budget)
    : settings_(std::move(settings)), budget_(budget), seats_{Seat(budget), Seat(budget)} {}

net::Room DuelRoom::Describe() const {
    net::Room room = settings_;
    // With a seat free there is at most one player, so the bool gives 0 or 1. Otherwise the room
    // counts as full, even if a player has left since the announcement.
    room.userCount = HasFreeSeat() ? !IsEmpty() : room.maxUsers;
    return room;
}

void DuelRoom::Enter(Peer& peer) {
    peer.room = this;
    // The first seat is taken whenever it is free, even if the second is not. SeatOf works from
    // this number, so it has to be set before the next line.
    peer.user.playerId = seats_[0].peer ? 2 : 1;
    SeatOf(peer).peer = &peer;

    net::Room room = Describe();
    for (const Seat& seat : seats_) {
        if (seat.peer) room.users.push_back(seat.peer->user);
    }
    peer.Send({Op::Joined, settings_.id, {}, room.ToObject()});
    if (Peer* other = OpponentOf(peer).peer) other->Send({Op::UserEntered, settings_.id, {}, peer.user.ToObject()});
}

void DuelRoom::Exit(Peer& peer) {
    Seat& seat = SeatOf(peer);
    // The flag for listening and the announced ids need no reset: they are set only after the
    // announcement, when HasFreeSeat no longer offers the seat.
    seat.peer = nullptr;
    seat.readyInLobby = false;
    seat.readyInScene = false;
    TakeHeld(seat);
    // Has to come before playerId is cleared: with 0, OpponentOf would reach past the two seats.
    if (Peer* other = OpponentOf(peer).peer) other->Send({Op::UserExited, settings_.id, {}, peer.user.ToObject()});
    peer.room = nullptr;
    peer.user.playerId = 0;
}

void DuelRoom::OnRequest(Peer& sender, std::string_view command, std::string_view frame) {
    if (command == DuelCommand::ENTER_GAME_SCENE || command == DuelCommand::START_GAME) {
        return sender.Drop("sent a command that only the server may");
    }
    Seat& seat = SeatOf(sender);
    if (command == DuelCommand::READY_LOBBY) {
        seat.readyInLobby = true;
        return Announce();
    }
    if (!announced_) return;
    // The first command after the announcement, other than READY_LOBBY, shows that the duel screen
    // listens. What was held goes out before that command is handled, so that nothing overtakes
    // it.
    if (!std::exchange(seat.listening, true)) sender.SendFrame(TakeHeld(seat));

    if (IsRelayed(command)) {
        Forward(sender, OpponentOf(sender), frame);
    } else if (command == DuelCommand::CREATE_ENTITY_FROM_CLIENT) {
        Introduce(sender, frame);
    } else if (command == DuelCommand::SPAWN_ENTITY) {
        Spawn(sender, frame);
    } else if (command == DuelCommand::READY_GAME_SCENE) {
        seat.readyInScene = true;
        Start();
    }
}

std::string DuelRoom::Frame(std::string_view command, net::Object params) const {
    return net::Encode({Op::Extension, settings_.id, std::string(command), std::move(params)});
}

void DuelRoom::Announce() {
    // The exchange stands last, so that the flag is set only when both are ready; on a later call
    // it ends the function. Exit clears the ready flags, so two set flags also mean that both
    // seats have a peer.
    if (!seats_[0].readyInLobby || !seats_[1].readyInLobby || std::exchange(announced_, true)) return;
    for (const Seat& seat : seats_) {
        const std::string& opponent = OpponentOf(*seat.peer).peer->user.name;
        seat.peer->SendFrame(Frame(DuelCommand::ENTER_GAME_SCENE, {{DuelField::OPPONENT_NAME, opponent}}));
    }
}

void DuelRoom::Start() {
    if (!seats_[0].readyInScene || !seats_[1].readyInScene || std::exchange(started_, true)) return;
    for (const Seat& seat : seats_) seat.peer->SendFrame(Frame(DuelCommand::START_GAME));
}

void DuelRoom::Spawn(Peer& sender, std::string_view frame) {
    const net::Object request = net::Decode(frame).value().data;
    const int* type = request.Find<int>(DuelField::ENTITY_TYPE);
    const int faction = request.Get<int>(DuelField::FACTION_TYPE);
    if (!type) return sender.Drop("asked for a unit without a kind");
    // Nothing in a duel calls up units for the opponent, whose own game raises its army.
    if (faction != kAlly) return sender.Drop("asked for a unit that is not for its own army");

    // In lower case, which the ids that clients make themselves never are.
    const std::string id = "u" + std::to_string(++spawned_);
    const auto answer = [&](int side) {
        return Frame(DuelCommand::SPAWN_ENTITY,
                     {{DuelField::ENTITY_ID, id}, {DuelField::ENTITY_TYPE, *type}, {DuelField::FACTION_TYPE, side}});
    };
    sender.SendFrame(answer(faction));
    // The faction is kAlly by now, so for the same id the sender was told 1 and the opponent is
    // told 2.
    Forward(sender, OpponentOf(sender), answer(faction == kAlly ? kEnemy : kAlly));
}

void DuelRoom::Introduce(Peer& sender, std::string_view frame) {
    const net::Object unit = net::Decode(frame).value().data;
    if (const std::string_view fault = FindFault(unit); !fault.empty()) return sender.Drop(fault);

    std::string id = unit.Get<std::string>(DuelField::ENTITY_ID);
    Seat& seat = SeatOf(sender);
    // Both sets are searched, so that one id cannot stand for a unit of each player.
    if (seat.announcedIds.contains(id) || OpponentOf(sender).announcedIds.contains(id)) {
        return sender.Drop("announced a unit under an id that is taken");
    }
    // Claimed before the id is kept. At 64 bytes each, 32768 ids fill the limit of 2 MiB, and the
    // next one is refused.
    switch (seat.idClaim.Resize((seat.announcedIds.size() + 1) * kBytesPerAnnouncedId)) {
        case Claim::Refusal::kNone:
            break;
        case Claim::Refusal::kOverLimit:
            return sender.Drop("announced more units than a duel can hold");
        case Claim::Refusal::kOverBudget:
            return sender.Drop(budget_.DescribeShortage("the ids of its units"));
    }
    seat.announcedIds.insert(std::move(id));
    Forward(sender, OpponentOf(sender), frame);
}

void DuelRoom::Forward(Peer& sender, Seat& recipient, std::string_view frame) {
    // What is sent to an empty seat vanishes, without a charge to the sender.
    if (!recipient.peer) return;
    // A flood costs the flooder. Unbounded, it would cost the reader, which falls behind and is dropped for not
    // reading.
    if (!sender.relayed.Take(std::max(frame.size(), kLeastRelayedBytes))) {
        return sender.Drop(
            fmt::format("sent its opponent more than {} KiB a second", sender.relayed.GetBytesPerSecond() >> 10));
    }
    if (recipient.listening) return recipient.peer->SendFrame(frame);
    // The room that is claimed is the recipient's, but the sender filled it, so the sender is the
    // one dropped when it runs out.
    switch (recipient.claim.Resize(recipient.held.size() + frame.size())) {
        case Claim::Refusal::kNone:
            recipient.held += frame;
            return;
        case Claim::Refusal::kOverLimit:
            return sender.Drop("sent too much before its opponent was ready");
        case Claim::Refusal::kOverBudget:
            return sender.Drop(budget_.DescribeShortage("what its opponent was not ready for"));
    }
}

std::string DuelRoom::TakeHeld(Seat& seat) {
    // Gives the room back to the budget along with the bytes to the caller. Exit ignores the
    // result, which discards them.
    seat.claim.Resize(0);
    return std::exchange(seat.held, {});
}

}  // namespace server
