/*
 * Pairs loopback connections and copies bytes both ways on one thread, with Accept and CopyTo each
 * starting itself again from its own handler.
 */
#include "relay_bench/BareRelay.hpp"

#include <fmt/core.h>

#include <asio/io_context.hpp>
#include <asio/write.hpp>
#include <list>

#include "net/Socket.hpp"

namespace relay_bench {
namespace {

using asio::ip::tcp;

struct End {
    explicit End(tcp::socket accepted) : socket(std::move(accepted)) { net::TuneForPlay(socket); }

    // The write blocks, so the buffer is free before the next read fills it. An error ends this
    // direction only.
    void CopyTo(End& other) {
        socket.async_read_some(asio::buffer(bytes), [this, &other](std::error_code error, std::size_t size) {
            if (!error) asio::write(other.socket, asio::buffer(bytes, size), error);
            if (!error) CopyTo(other);
        });
    }

    tcp::socket socket;
    std::array<char, std::size_t{12} * 1024> bytes;
};

void Accept(tcp::acceptor& acceptor, std::list<End>& ends) {
    acceptor.async_accept([&](std::error_code error, tcp::socket socket) {
        if (error) return;
        End& second = ends.emplace_back(std::move(socket));
        // The fourth connection pairs with the third. A list keeps both in place for the handlers
        // that refer to them.
        if (ends.size() % 2 == 0) {
            End& first = *std::prev(ends.end(), 2);
            first.CopyTo(second);
            second.CopyTo(first);
        }
        Accept(acceptor, ends);
    });
}

}  // namespace

void RunBareRelay() {
    asio::io_context io(1);
    tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    std::list<End> ends;
    Accept(acceptor, ends);
    fmt::print("Listening on 127.0.0.1:{}\n", acceptor.local_endpoint().port());
    // A pipe would otherwise hold the line back while the parent waits for the port.
    std::fflush(stdout);
    io.run();
}

}  // namespace relay_bench
