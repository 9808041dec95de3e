/*
 * Accepts connections on a loopback port, opens one to the real server for each, and carries bytes
 * both ways through queues of delayed pieces. Time passes only through Advance, which adds to the
 * clock, takes in at most one waiting connection, and then lets both directions of each line read
 * and deliver.
 */
#include "duel/LaggyProxy.hpp"

#include <asio/io_context.hpp>
#include <asio/write.hpp>
#include <deque>
#include <list>

#include "net/Socket.hpp"
#include "runtime/core/Random.hpp"

namespace {

using asio::ip::tcp;

constexpr float kDelay = 0.2f;
constexpr float kJitter = 0.08f;
constexpr int kLargestPiece = 60;

/// One direction of one connection.
class Stream {
public:
    Stream(tcp::socket& from, tcp::socket& to) : from_(from), to_(to) {}

    void Advance(double now, rt::Random& random) {
        asio::error_code error;
        while (from_.available(error) > 0) {
            // The string's random length caps this read, and the resize cuts it to what really
            // came. A piece read at 1.0 s falls due between 1.12 and 1.28 s.
            std::string bytes(random.Below(1, kLargestPiece + 1), '\0');
            bytes.resize(from_.read_some(asio::buffer(bytes), error));
            pieces_.push_back({now + kDelay + random.Between(-kJitter, kJitter), std::move(bytes)});
        }
        // A late piece holds up those behind it, as on any TCP connection.
        for (; !pieces_.empty() && pieces_.front().due <= now; pieces_.pop_front()) {
            asio::write(to_, asio::buffer(pieces_.front().bytes), error);
        }
    }

private:
    struct Piece {
        double due;
        std::string bytes;
    };

    tcp::socket& from_;
    tcp::socket& to_;
    std::deque<Piece> pieces_;
};

// Both streams refer to the sockets of this very object, so a Line must stay where it was built.
// That is why they are kept in a std::list, whose elements do not move as it grows.
struct Line {
    Line(tcp::socket accepted, const tcp::endpoint& destination)
        : game(std::move(accepted)), server(game.get_executor()) {
        server.connect(destination);
        net::TuneForPlay(game);
        net::TuneForPlay(server);
    }

    tcp::socket game;
    tcp::socket server;
    Stream up{game, server};
    Stream down{server, game};
};

}  // namespace

struct LaggyProxy::State {
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    tcp::endpoint server;
    std::list<Line> lines;
    // The fixed seed gives the same sequence of random numbers in each run.
    rt::Random random{7};
    double now = 0;
};

LaggyProxy::LaggyProxy(int serverPort) : state_(std::make_unique<State>()) {
    state_->server = {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(serverPort)};
    // Without this, accept would block Advance until somebody connects.
    state_->acceptor.non_blocking(true);
}

LaggyProxy::~LaggyProxy() = default;

int LaggyProxy::GetPort() const { return state_->acceptor.local_endpoint().port(); }

void LaggyProxy::Advance(double seconds) {
    State& state = *state_;
    state.now += seconds;

    asio::error_code nobodyWaits;
    tcp::socket accepted = state.acceptor.accept(nobodyWaits);
    if (!nobodyWaits) state.lines.emplace_back(std::move(accepted), state.server);

    for (Line& line : state.lines) {
        line.up.Advance(state.now, state.random);
        line.down.Advance(state.now, state.random);
    }
}
