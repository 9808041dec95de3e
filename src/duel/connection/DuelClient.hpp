#pragma once

#include <memory>
#include <tuple>

#include "net/Client.hpp"
#include "net/DuelProtocol.hpp"
#include "runtime/core/Signal.hpp"

namespace Tolvane {

/// Where a client connects and logs in.
struct ConnectionSettings {
    std::string host;
    int port = 0;
    std::string zone{ZONE_NAME};
};

/// The port that every server listens on besides its own: for probes, for a server chosen by them, and for load tests.
int GetCommonServerPort();

/// A game-server client that hands its events to listeners, whenever the screen that uses it pumps it.
/// It has to be held by a `shared_ptr`, so that a listener may let go of it.
class DuelClient final : public net::Client, public std::enable_shared_from_this<DuelClient> {
public:
    void Connect(const ConnectionSettings& settings) { Client::Connect(settings.host, settings.port); }
    void LoginAsGuest(std::string_view zone) { Login("", "", zone); }

    bool IsInGameRoom() const;
    /// Sends what the server passes on to the opponent, which repeats its command among its parameters.
    void SendToOpponent(std::string_view command, net::Object params);

    /// `On<net::event::Login>().Add(*this, &Lobby::OnLogin)`.
    template <typename Event>
    rt::Signal<const Event&>& On() {
        return std::get<rt::Signal<const Event&>>(signals_);
    }
    void RemoveAllListeners() { signals_ = {}; }
    /// Delivers every event that has arrived.
    void Pump();

private:
    template <typename... Events>
    static std::tuple<rt::Signal<const Events&>...> SignalsOf(std::variant<Events...>);

    decltype(SignalsOf(net::Event())) signals_;
};

}  // namespace Tolvane
