#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "server/DuelRoom.hpp"

namespace server {

/// Everything that the server knows: who is logged in, who waits for a match, and the rooms. It has no sockets.
class Zone {
public:
    /// Players rest here at the name panel and after a duel, so there is no deadline; the oldest from the
    /// address that has the most of them waiting makes room instead.
    static constexpr std::size_t kMostPeersWithoutLogin = 1024;
    static constexpr std::size_t kMostListedRooms = 2000;
    static constexpr std::size_t kLongestName = 96;

    /// Up to this many seconds of a player's relayed bytes may come at once.
    static constexpr double kRelayBurstSeconds = 4;

    /// A `relayedBytesPerSecond` of 0 bounds nothing.
    explicit Zone(std::string loginCode, std::size_t relayedBytesPerSecond = 0,
                  std::size_t budgetBytes = Budget::kDefaultTotal);

    Budget& GetBudget() { return budget_; }
    /// Room for twice what an opponent may relay at once, and at least 1 MiB: a peer further behind has stopped
    /// reading.
    std::size_t GetMostUnsentBytes() const { return mostUnsentBytes_; }

    void OnConnected(Peer& peer);
    void OnFrame(Peer& peer, std::string_view frame);
    void OnDisconnected(Peer& peer);

private:
    void AwaitLogin(Peer& peer);
    void StopAwaitingLogin(Peer& peer);
    void OnSessionRequest(Peer& peer, const net::Message& request);
    void Login(Peer& peer, const net::Message& request);
    std::string_view FindLoginFault(const Peer& peer, const net::Message& request) const;
    void Logout(Peer& peer);

    void QuickPlay(Peer& peer, const net::Object& params);
    void JoinLobby(Peer& peer);
    void JoinRoom(Peer& peer, int roomId);
    void CreateRoom(Peer& peer, const net::Object& request);
    DuelRoom& OpenRoom(net::Room settings);
    void Seat(Peer& peer, DuelRoom& room);
    void LeaveRoom(Peer& peer);
    void Publish(const DuelRoom& room);

    std::string loginCode_;
    std::size_t relayedBytesPerSecond_;
    std::size_t mostUnsentBytes_;
    Budget budget_;
    /// Oldest first.
    std::list<Peer*> withoutLogin_;
    std::map<std::string, std::size_t> withoutLoginByOrigin_;
    std::vector<Peer*> guests_;
    /// By version code. A second of the same version is matched at once, so one waits at most.
    std::map<int, Peer*> waiting_;
    std::map<int, DuelRoom> rooms_;
    std::size_t listedRooms_ = 0;
    int lastUserId_ = 0;
    int lastRoomId_ = 0;
};

}  // namespace server
