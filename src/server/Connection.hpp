#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <memory>

#include "net/FrameReader.hpp"
#include "server/Census.hpp"
#include "server/Zone.hpp"

namespace server {

/// A peer at the end of a TCP socket. It lives for as long as it has a read or a write under way.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    /// Counted in `census` while it exists; `group` is the census's group of its address, which admitted it.
    Connection(asio::ip::tcp::socket socket, Zone& zone, Census& census, asio::ip::address group);
    ~Connection() override { census_.Release(group_, *this); }

    void Start();
    void SendFrame(std::string_view frame) override;
    void Drop(std::string_view reason) override;

private:
    void Read();
    void OnRead(std::size_t size);
    void Write();
    void Close();

    asio::ip::tcp::socket socket_;
    Zone& zone_;
    Census& census_;
    asio::ip::address group_;
    std::array<char, std::size_t{12} * 1024> received_;
    net::FrameReader reader_;
    Claim unreadClaim_;
    std::string unsent_;
    std::string sending_;
    Claim unsentClaim_;
};

}  // namespace server
