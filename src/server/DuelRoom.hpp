#pragma once

#include <array>
#include <string>
#include <unordered_set>

#include "server/Budget.hpp"
#include "server/Peer.hpp"

namespace server {

/// A game room of two seats with the duel's extension: it starts the match and relays it. It simulates nothing.
class DuelRoom {
public:
    DuelRoom(net::Room settings, Budget& budget);

    int GetId() const { return settings_.id; }
    bool IsListed() const { return !settings_.isHidden; }
    /// Without its users, as the room list shows it.
    net::Room Describe() const;
    bool IsEmpty() const { return !seats_[0].peer && !seats_[1].peer; }
    /// A seat that is left once the match has been announced stays empty.
    bool HasFreeSeat() const { return !announced_ && (!seats_[0].peer || !seats_[1].peer); }

    void Enter(Peer& peer);
    void Exit(Peer& peer);

    void OnRequest(Peer& sender, std::string_view command, std::string_view frame);

    /// For each player, far more units than the army of the longest duel announces with "6".
    static constexpr std::size_t kMostAnnouncedIds = 1 << 15;

private:
    static constexpr std::size_t kMostHeldBytes = 256 << 10;
    /// What an honest game keeps in its memory for each id that it has announced, and a little more.
    static constexpr std::size_t kBytesPerAnnouncedId = 64;

    struct Seat {
        explicit Seat(Budget& budget)
            : claim(budget, kMostHeldBytes), idClaim(budget, kMostAnnouncedIds * kBytesPerAnnouncedId) {}

        Peer* peer = nullptr;
        bool readyInLobby = false;
        bool readyInScene = false;
        /// Until the duel screen has spoken, the lobby screen would swallow what is meant for it.
        bool listening = false;
        std::string held;
        Claim claim;
        /// The ids that this player has announced. Each player's are bounded apart, so that one who announces too
        /// many is the one who goes, and never the opponent who announces the next.
        std::unordered_set<std::string> announcedIds;
        Claim idClaim;
    };

    Seat& SeatOf(const Peer& peer) { return seats_[peer.user.playerId - 1]; }
    Seat& OpponentOf(const Peer& peer) { return seats_[2 - peer.user.playerId]; }
    std::string Frame(std::string_view command, net::Object params = {}) const;

    void Announce();
    void Start();
    void Spawn(Peer& sender, std::string_view frame);
    /// Relays a "6" that is sound, and drops its sender otherwise.
    void Introduce(Peer& sender, std::string_view frame);
    void Forward(Peer& sender, Seat& recipient, std::string_view frame);
    static std::string TakeHeld(Seat& seat);

    net::Room settings_;
    const Budget& budget_;
    std::array<Seat, 2> seats_;
    bool announced_ = false;
    bool started_ = false;
    std::uint64_t spawned_ = 0;
};

}  // namespace server
