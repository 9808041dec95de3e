/*
 * Carries frames between a TCP socket and the zone. Read and OnRead take turns, feeding what
 * arrives to the reader, which hands frames on to the zone. SendFrame writes at once when it can
 * and leaves the rest to Write, which goes on until nothing is queued. Drop and Close only close
 * the socket; the read that then fails is what tells the zone.
 */
#include "server/Connection.hpp"

#include <spdlog/spdlog.h>

#include <asio/write.hpp>

#include "net/Socket.hpp"

namespace server {

Connection::Connection(asio::ip::tcp::socket socket, Zone& zone, Census& census, asio::ip::address group)
    : socket_(std::move(socket)),
      zone_(zone),
      census_(census),
      group_(std::move(group)),
      unreadClaim_(zone.GetBudget(), net::kLengthBytes + net::kLargestFrame),
      unsentClaim_(zone.GetBudget(), zone.GetMostUnsentBytes()) {
    origin = group_.to_string();
    census_.Count(group_, *this);
}

void Connection::Start() {
    net::TuneForPlay(socket_);
    std::error_code ignored;
    // Lets write_some in SendFrame return when the kernel's buffer is full, instead of waiting.
    static_cast<void>(socket_.non_blocking(true, ignored));
    zone_.OnConnected(*this);
    Read();
}

// Closing the socket fails the read that is under way, so this is the one place where the zone loses a peer.
void Connection::Read() {
    socket_.async_read_some(asio::buffer(received_),
                            [self = shared_from_this()](std::error_code error, std::size_t size) {
                                if (!error && self->socket_.is_open()) return self->OnRead(size);
                                self->Close();
                                self->zone_.OnDisconnected(*self);
                            });
}

void Connection::OnRead(std::size_t size) {
    const bool goesOn = reader_.Feed({received_.data(), size}, [this](std::string_view frame) {
        zone_.OnFrame(*this, frame);
        return socket_.is_open();
    });
    // Also false when the handling of a frame closed the socket. Drop then returns at once, so no
    // wrong reason is logged.
    if (!goesOn) {
        Drop("sent an oversized frame");
    } else if (unreadClaim_.Resize(reader_.GetPendingBytes()) != Claim::Refusal::kNone) {
        // The frame is within its bound; it is the server's memory that has run out.
        Drop(zone_.GetBudget().DescribeShortage("a frame that it had sent in part"));
    }
    // Runs after a drop too: a read on the closed socket fails, and its handler tells the zone.
    Read();
}

void Connection::SendFrame(std::string_view frame) {
    if (frame.empty() || !socket_.is_open()) return;
    // Bytes may go straight out only while no write is under way, or they would land in the middle
    // of it.
    if (sending_.empty()) {
        // Nearly always the kernel takes all of it, and nothing has to be copied. An error comes again in `Write`.
        std::error_code ignored;
        frame.remove_prefix(socket_.write_some(asio::buffer(frame), ignored));
        if (frame.empty()) return;
    }
    switch (unsentClaim_.Resize(sending_.size() + unsent_.size() + frame.size())) {
        case Claim::Refusal::kNone:
            break;
        case Claim::Refusal::kOverLimit:
            return Drop("does not read");
        case Claim::Refusal::kOverBudget:
            return Drop(zone_.GetBudget().DescribeShortage("what it had yet to read"));
    }
    unsent_ += frame;
    if (sending_.empty()) Write();
}

void Connection::Write() {
    // The batch being sent must not change until async_write is done, so new frames gather in
    // unsent_ meanwhile. The swap also lets go of the old batch's memory.
    std::string(std::move(unsent_)).swap(sending_);
    unsent_.clear();
    unsentClaim_.Resize(sending_.size());
    if (sending_.empty()) return;
    asio::async_write(socket_, asio::buffer(sending_), [self = shared_from_this()](std::error_code error, std::size_t) {
        error ? self->Close() : self->Write();
    });
}

void Connection::Drop(std::string_view reason) {
    if (!socket_.is_open()) return;
    if (census_.drops.Allows(group_)) {
        std::error_code ignored;
        // The endpoint has to be read before Close, which ends the connection that it belongs to.
        spdlog::warn("Dropped {} (user {}): it {}; further drops there go unlogged for a minute",
                     socket_.remote_endpoint(ignored).address().to_string(), user.id, reason);
    }
    Close();
}

void Connection::Close() {
    std::error_code ignored;
    static_cast<void>(socket_.close(ignored));
}

}  // namespace server
