#pragma once

#include <asio/ip/address.hpp>
#include <cstddef>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "server/Hush.hpp"
#include "server/Peer.hpp"

namespace server {

/// Counts the connections, in all and by the address that they come from, and says which to refuse. A refusal, and
/// the drop of a connection, is logged once a minute for each address, so that a crowd cannot fill the log.
///
/// When the server holds its most, a newcomer from an address that holds fewer than the most crowded one takes the
/// place of one of that address's connections: otherwise a few addresses of one host, each within its own bound, could
/// fill the server and lock everybody else out.
class Census {
public:
    /// 0 bounds nothing.
    Census(std::size_t mostConnections, std::size_t mostPerAddress)
        : mostConnections_(mostConnections), mostPerAddress_(mostPerAddress) {}

    /// What connections from `address` are counted as: an IPv6 address by its first 64 bits, which one host usually
    /// has all of, and an IPv4 address written as IPv6 as itself.
    static asio::ip::address GroupOf(const asio::ip::address& address);

    /// Whether a connection from that group may come in, making room for it when it can; logs why when it may not.
    /// One that may is counted from `Count` on.
    bool Admit(const asio::ip::address& group);
    void Count(const asio::ip::address& group, Peer& peer);
    /// Of a peer that was counted; nothing when it has already given way.
    void Release(const asio::ip::address& group, Peer& peer);

    /// For the lines that say why a connection was dropped, which a crowd could bring about as fast as it connects.
    Hush drops;

private:
    std::size_t CountOf(const asio::ip::address& group) const;
    bool MakeRoomFor(const asio::ip::address& group);
    void Resized(const asio::ip::address& group, std::size_t before);
    void LogRefusal(const asio::ip::address& group, std::string_view why);
    /// How the log names a group.
    static std::string Describe(const asio::ip::address& group);

    std::size_t mostConnections_;
    std::size_t mostPerAddress_;
    std::size_t count_ = 0;
    /// Oldest first.
    std::map<asio::ip::address, std::list<Peer*>> byGroup_;
    /// The groups by how many they hold, so that the most crowded is found at once.
    std::set<std::pair<std::size_t, asio::ip::address>> bySize_;
    Hush refusals_;
};

}  // namespace server
