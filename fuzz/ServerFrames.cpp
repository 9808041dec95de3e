// Bytes from three strangers at once into the server's zone. The first byte of each piece says whose it is and how
// long the piece is, so that frames arrive split and interleaved as on real sockets.

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "net/FrameReader.hpp"
#include "server/Zone.hpp"

namespace {

class FuzzPeer final : public server::Peer {
public:
    void SendFrame(std::string_view frame) override { sentBytes += frame.size(); }
    void Drop(std::string_view) override { dropped = true; }

    net::FrameReader reader;
    std::size_t sentBytes = 0;
    bool dropped = false;
    bool connected = false;
};

constexpr int kPeers = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spdlog::set_level(spdlog::level::warn);
    server::Zone zone("code");
    FuzzPeer peers[kPeers];
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const auto head = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        FuzzPeer& peer = peers[head % kPeers];
        const std::string_view piece = rest.substr(0, head / kPeers + 1);
        rest.remove_prefix(piece.size());
        if (peer.dropped) continue;
        if (!std::exchange(peer.connected, true)) zone.OnConnected(peer);
        const bool goesOn = peer.reader.Feed(piece, [&](std::string_view frame) {
            zone.OnFrame(peer, frame);
            return !peer.dropped;
        });
        // As a connection does: the zone hears of a drop after the call that caused it.
        if (!goesOn || peer.dropped) {
            peer.dropped = true;
            zone.OnDisconnected(peer);
        }
    }
    for (FuzzPeer& peer : peers) {
        if (peer.connected && !peer.dropped) zone.OnDisconnected(peer);
    }
    return 0;
}
