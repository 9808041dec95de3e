#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <map>
#include <string_view>

namespace server {

/// Counts the connections, in all and by the address that they come from, and says which to refuse. A refusal is
/// logged once a minute for each address, so that a crowd cannot fill the log.
class Census {
public:
    /// 0 bounds nothing.
    Census(std::size_t mostConnections, std::size_t mostPerAddress)
        : mostConnections_(mostConnections), mostPerAddress_(mostPerAddress) {}

    /// What connections from `address` are counted as: an IPv6 address by its first 64 bits, which one host usually
    /// has all of, and an IPv4 address written as IPv6 as itself.
    static asio::ip::address GroupOf(const asio::ip::address& address);

    /// Counts in a connection from that group, or answers false, logging why, when it is one too many.
    bool Admit(const asio::ip::address& group);
    void Release(const asio::ip::address& group);

private:
    using Clock = std::chrono::steady_clock;

    void LogRefusal(const asio::ip::address& group, std::string_view why);

    std::size_t mostConnections_;
    std::size_t mostPerAddress_;
    std::size_t count_ = 0;
    std::map<asio::ip::address, std::size_t> byGroup_;
    std::map<asio::ip::address, Clock::time_point> lastLogged_;
};

}  // namespace server
