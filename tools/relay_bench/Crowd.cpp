/*
 * Plays many pairs of players on one thread and measures how their bundles arrive. The constructor
 * connects them and, if asked, takes each pair through the lobby with blocking reads; Play then
 * has each player encode its frames once and switch to asynchronous reads, and sends bundles in
 * turn. A stamp at the end of each frame carries a serial and a send time, from which the
 * receiving player works out order and latency. The players add to one Traffic without locks,
 * which holds only while a single thread runs the io context.
 */
#include "relay_bench/Crowd.hpp"

#include <array>
#include <asio/io_context.hpp>
#include <asio/write.hpp>
#include <cstring>
#include <deque>

#include "net/DuelProtocol.hpp"
#include "net/FrameReader.hpp"
#include "net/Message.hpp"
#include "net/Socket.hpp"

namespace relay_bench {
namespace {

using asio::ip::tcp;
using net::Op;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace Tolvane;

constexpr int kUnits = 80;
constexpr auto kBundleInterval = 200ms;
constexpr std::uint64_t kBundlesPerLook = 5;

/// The last bytes of every bundle.
struct Stamp {
    // Counts from 0 for each sender, in step with the receiver's own count.
    std::uint64_t serial;
    // A steady clock can be compared across a duel only because both of its players live in this
    // process.
    Clock::time_point sentAt;
};

/// As the load test's players send it: every unit's velocity and position in each bundle, and its facing and animation,
/// which they change once a second, in every fifth.
net::Object MakeBundle(bool withLooks) {
    const auto entry = [](std::string_view command, std::string_view key, net::Value value) {
        return net::Object{{DuelField::BUNDLE_COMMAND, std::string(command)},
                           {DuelField::BUNDLE_DATA, net::Object{{key, std::move(value)}}}};
    };
    const net::Array vector{12.0f, -34.0f, 0.0f};
    net::Array entries;
    if (withLooks) {
        entries.emplace_back(entry(DuelCommand::UPDATE_FACE_TO, DuelField::FACE_TO, true));
        entries.emplace_back(entry(DuelCommand::UPDATE_ANIMATION, DuelField::ACTION_ANIMATION, 8));
    }
    entries.emplace_back(entry(DuelCommand::UPDATE_VELOCITY, DuelField::VECTOR3, vector));
    entries.emplace_back(entry(DuelCommand::UPDATE_POSITION, DuelField::VECTOR3, vector));
    net::Array units;
    for (int unit = 0; unit < kUnits; ++unit) {
        // The ids run from u100000 to u100079, all of one length.
        units.emplace_back(net::Object{{DuelField::ENTITY_ID, "u" + std::to_string(100'000 + unit)},
                                       {DuelField::BUNDLE_LIST_OBJECT, entries}});
    }
    // SendBundle writes over the last bytes of the encoded frame, so the stamp must come last and
    // already have its full size.
    return {{DuelField::BUNDLE_LIST_OBJECT, units},
            {DuelField::COMMAND, std::string(DuelCommand::SEND_BUNDLE)},
            {"stamp", std::string(sizeof(Stamp), ' ')}};
}

class Player {
public:
    Player(asio::io_context& io, int port) : socket_(io) {
        socket_.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
        net::TuneForPlay(socket_);
    }

    void Send(const net::Message& message) { asio::write(socket_, asio::buffer(net::Encode(message))); }
    void SendToRoom(std::string_view command) { Send({Op::Extension, roomId_, std::string(command)}); }

    /// Reads past everything else. The id of what it waited for becomes its room.
    void Await(Op op) {
        bool seen = false;
        while (!seen) {
            reader_.Feed({bytes_.data(), socket_.read_some(asio::buffer(bytes_))}, [&](std::string_view frame) {
                const net::Envelope envelope = net::Inspect(frame).value();
                // Even an envelope with the right op is passed over if its id is 0.
                if (envelope.op != op || envelope.id == 0) return true;
                roomId_ = envelope.id;
                return seen = true;
            });
        }
    }

    // Must come after the lobby, because the room is encoded into the frames here. Without a lobby
    // it is still the initial 1.
    void Begin(const std::array<net::Object, 2>& bundles, Traffic& traffic) {
        for (std::size_t kind = 0; kind < bundles.size(); ++kind) {
            frames_[kind] = net::Encode({Op::Extension, roomId_, std::string(DuelCommand::SEND_BUNDLE), bundles[kind]});
        }
        // The mean over one cycle of five, rounded down: frames of 3000 and 2500 bytes give (3000
        // + 4 * 2500) / 5 = 2600.
        traffic.frameBytes = (frames_[0].size() + (kBundlesPerLook - 1) * frames_[1].size()) / kBundlesPerLook;
        Listen(traffic);
    }

    void SendBundle() {
        // Bundles 0, 5, 10 and so on carry the looks. The choice must precede the increment of
        // sent_ in the next line.
        std::string& frame = frames_[sent_ % kBundlesPerLook == 0 ? 0 : 1];
        const Stamp stamp{sent_++, Clock::now()};
        std::memcpy(frame.data() + frame.size() - sizeof stamp, &stamp, sizeof stamp);
        asio::write(socket_, asio::buffer(frame));
    }

private:
    // The handler holds references to the player and to Play's Traffic, so both must outlive any
    // running of the io context. After an error the player stops listening, and what it has not
    // received counts as lost.
    void Listen(Traffic& traffic) {
        socket_.async_read_some(asio::buffer(bytes_), [this, &traffic](std::error_code error, std::size_t size) {
            if (error) return;
            reader_.Feed({bytes_.data(), size}, [&](std::string_view frame) {
                // Bundles are told by length alone, without decoding. This relies on the relay
                // forwarding them at the length they were sent, and on both players of a pair
                // encoding the same bundles.
                if (frame.size() == frames_[0].size() || frame.size() == frames_[1].size()) Count(frame, traffic);
                return true;
            });
            Listen(traffic);
        });
    }

    void Count(std::string_view frame, Traffic& traffic) {
        Stamp stamp{};
        std::memcpy(&stamp, frame.data() + frame.size() - sizeof stamp, sizeof stamp);
        // The expected serial advances with each arrival, whatever came. Serials 0, 1, 3, 2, 4
        // count two out of order; if 2 never arrives, both 3 and 4 count.
        traffic.outOfOrder += stamp.serial != received_++;
        const std::chrono::duration<float, std::milli> latency = Clock::now() - stamp.sentAt;
        traffic.latenciesInMilliseconds.push_back(latency.count());
    }

    tcp::socket socket_;
    std::array<char, 16 * 1024> bytes_;
    net::FrameReader reader_;
    /// With the facings and animations, and without.
    std::array<std::string, 2> frames_;
    int roomId_ = 1;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
};

// Within each step both players send before either waits, since waiting blocks the only thread and
// the second could then never make its request.
void Match(Player& first, Player& second) {
    for (Player* player : {&first, &second}) {
        player->Send({Op::Login, 0, "", {{"zone", std::string(ZONE_NAME)}}});
        player->Send({Op::ZoneRequest, 0, std::string(DuelCommand::QUICK_PLAY), {{DuelField::VERSION_CODE, 1}}});
    }
    for (Player* player : {&first, &second}) {
        player->Await(Op::Joined);
        player->SendToRoom(DuelCommand::READY_LOBBY);
    }
    for (Player* player : {&first, &second}) {
        player->Await(Op::Extension);
        player->SendToRoom("PING_PVP");
    }
}

}  // namespace

struct Crowd::State {
    asio::io_context io{1};
    // A deque leaves its elements in place as it grows, which the constructor's references and the
    // read handlers need. Declared after the io context, the sockets are destroyed before it.
    std::deque<Player> players;
};

Crowd::Crowd(int port, int duels, bool throughLobby) : state_(std::make_unique<State>()) {
    for (int duel = 0; duel < duels; ++duel) {
        Player& first = state_->players.emplace_back(state_->io, port);
        Player& second = state_->players.emplace_back(state_->io, port);
        if (throughLobby) Match(first, second);
    }
}

// Defined here because destroying the pointer needs the complete State.
Crowd::~Crowd() = default;

Traffic Crowd::Play(int seconds) {
    auto& [io, players] = *state_;
    Traffic traffic;
    const std::array<net::Object, 2> bundles{MakeBundle(true), MakeBundle(false)};
    for (Player& player : players) player.Begin(bundles, traffic);

    // The players take turns, evenly spread over the interval.
    const Clock::duration turn = Clock::duration(kBundleInterval) / players.size();
    const Clock::time_point start = Clock::now();
    // 2000 players get a turn of 100 microseconds each. Due times advance from the start and not
    // from the last send, so a loop that falls behind catches up instead of sending less.
    for (Clock::time_point due = start; due < start + std::chrono::seconds(seconds); due += turn) {
        io.run_until(due);
        // Once the due time has passed, run_until returns without handling anything, so this keeps
        // arrivals flowing when the loop is late.
        io.poll();
        players[traffic.sent++ % players.size()].SendBundle();
    }
    // What arrives after this second is missing from the latencies and so counts as lost.
    io.run_for(1s);
    return traffic;
}

}  // namespace relay_bench
