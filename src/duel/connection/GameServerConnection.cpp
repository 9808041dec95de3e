/*
 * Keeps the shared client on a node under the persistent root, where a change of scene does not
 * reach it. The holder is made on first use.
 */
#include "duel/connection/GameServerConnection.hpp"

#include "runtime/core/Global.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane {
namespace {

struct Holder {
    rt::Ref<GameServerConnection> mInstance;
};

}  // namespace

GameServerConnection& GameServerConnection::SetInstance() {
    auto& instance = rt::Global<Holder>().mInstance;
    if (!instance) instance = rt::PersistentRoot().AddChild("GameServerConnection").Add<GameServerConnection>();
    return *instance;
}

bool GameServerConnection::IsInitialized() {
    const auto& instance = rt::Global<Holder>().mInstance;
    // A holder alone is not enough: a mere call of `Configure` makes one, with its client still
    // null.
    return instance && instance->client;
}

const net::User* GameServerConnection::GetOpponentUser() {
    // Goes first, as `Connection()` may hold null until a lobby has connected.
    if (!IsInitialized()) return nullptr;
    const net::Room* room = Connection()->GetLastJoinedRoom();
    const net::User* me = Connection()->GetMySelf();
    if (!room || !me) return nullptr;
    for (const net::User& user : room->users) {
        // With users 4 and 7 in the room and 7 as this player, the answer is 4. It points into the
        // room's own list, so it should not be kept.
        if (user.id != me->id) return &user;
    }
    return nullptr;
}

void GameServerConnection::OnDestroy() {
    if (client) client->Disconnect();
}

}  // namespace Tolvane
