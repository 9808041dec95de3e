#pragma once

#include <asio/ip/tcp.hpp>

namespace net {

/// Sends small frames at once, and lets the kernel give up on a silent peer after about half a minute.
/// A player's pause stops the game's own pings, so only TCP can tell a dead peer from a resting one.
inline void TuneForPlay(asio::ip::tcp::socket& socket) {
    const auto set = [&socket](int level, int option, int value) {
        ::setsockopt(socket.native_handle(), level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_NODELAY, 1);
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, 15);
    set(IPPROTO_TCP, TCP_KEEPINTVL, 5);
    set(IPPROTO_TCP, TCP_KEEPCNT, 3);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, 30'000);  // Keep-alive rests while data is unacknowledged.
}

}  // namespace net
