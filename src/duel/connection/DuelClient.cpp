/*
 * Extends the network client with messages to the opponent and with typed delivery: events wait in
 * the queue until `Pump` fires the signal that belongs to each one's type.
 */
#include "duel/connection/DuelClient.hpp"

#include "duel/protocol/DuelDataHelper.hpp"
#include "runtime/os/Settings.hpp"

namespace Tolvane {

int GetCommonServerPort() { return rt::Settings::Current().GetInt("duel.common_port"); }

bool DuelClient::IsInGameRoom() const {
    const net::Room* room = GetLastJoinedRoom();
    return room && room->isGame;
}

void DuelClient::SendToOpponent(std::string_view command, net::Object params) {
    DuelDataHelper::PutCommandPrefix(params, command);
    SendToRoom(command, std::move(params));
}

void DuelClient::Pump() {
    // A listener may drop the last other owner in the middle of the loop. This pointer keeps the
    // client and its signals alive until the loop ends.
    const std::shared_ptr<DuelClient> keepAlive = shared_from_this();
    while (const std::optional<net::Event> next = NextEvent()) {
        std::visit([this]<typename Event>(const Event& event) { On<Event>()(event); }, *next);
    }
}

}  // namespace Tolvane
