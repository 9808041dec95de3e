/*
 * Listens on the configured ports and hands each socket that the census admits to a `Connection`,
 * which works on the one shared zone. The constructor binds the ports, so `GetPorts` has its
 * answer before `Run`. `Run` then blocks in the I/O context, whose handlers do the accepting,
 * until `Stop` makes it return.
 */
#include "server/Server.hpp"

#include <spdlog/spdlog.h>

#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <list>

#include "server/Connection.hpp"

namespace server {
namespace {

using asio::ip::tcp;

/// Takes the connections of one port.
class Listener {
public:
    Listener(asio::io_context& io, const tcp::endpoint& endpoint, Zone& zone, Census& census)
        : acceptor_(io, endpoint), pause_(io), zone_(zone), census_(census) {
        Accept();
    }

    // Asks the socket rather than the options, so that a port given as 0 shows up as the one the
    // system chose.
    int GetPort() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error) return AcceptLater(error);
            // A socket that is refused is closed at once, as it goes out of scope.
            std::error_code gone;
            // A client may have gone by now. The overload with an error code keeps that from
            // throwing out of `Run`, and `gone` is tested before `Admit`, so the census never
            // counts such a socket.
            const tcp::endpoint from = socket.remote_endpoint(gone);
            const asio::ip::address group = Census::GroupOf(from.address());
            if (!gone && census_.Admit(group)) {
                std::make_shared<Connection>(std::move(socket), zone_, census_, group)->Start();
            }
            Accept();
        });
    }

    // Out of descriptors, most likely: trying again at once would spin.
    void AcceptLater(std::error_code error) {
        spdlog::warn("Cannot accept a connection: {}", error.message());
        pause_.expires_after(std::chrono::milliseconds(500));
        pause_.async_wait([this](std::error_code) { Accept(); });
    }

    tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    Zone& zone_;
    Census& census_;
};

}  // namespace

struct Server::State {
    explicit State(const Options& options)
        : zone(options.loginCode, options.mostRelayedKiBPerSecond << 10, options.memoryBudgetMiB << 20),
          census(options.mostConnections, options.mostConnectionsPerAddress) {}

    // The connections belong to the context's handlers and go with it, so what they refer to comes first.
    Zone zone;
    Census census;
    asio::io_context io{1};
    asio::signal_set signals{io};
    // A list, because pending handlers hold the `this` of their `Listener`: its address must not
    // change as more are added.
    std::list<Listener> listeners;
};

Server::Server(const Options& options) : state_(std::make_unique<State>(options)) {
    for (const int port : options.ports) {
        try {
            // A bad `bind` address throws the same exception type as a port in use, so one handler
            // reports both.
            const tcp::endpoint endpoint(asio::ip::make_address(options.bind), static_cast<unsigned short>(port));
            state_->listeners.emplace_back(state_->io, endpoint, state_->zone, state_->census);
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("Cannot listen on {}:{}: {}", options.bind, port, error.code().message()));
        }
    }
}

Server::~Server() = default;

std::vector<int> Server::GetPorts() const {
    std::vector<int> ports;
    for (const Listener& listener : state_->listeners) ports.push_back(listener.GetPort());
    return ports;
}

void Server::StopOnSignals() {
    state_->signals.add(SIGINT);
    state_->signals.add(SIGTERM);
    state_->signals.async_wait([this](std::error_code, int) { Stop(); });
}

void Server::Run() { state_->io.run(); }

void Server::Stop() { state_->io.stop(); }

}  // namespace server
