#pragma once

#include <memory>
#include <optional>

#include "duel/connection/DuelClient.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// Keeps the run's one connection to the game server across scenes, and closes it when the game quits.
class GameServerConnection final : public rt::Component {
public:
    /// The shared client: null until a lobby has connected, and never again after that.
    static std::shared_ptr<DuelClient>& Connection() { return SetInstance().client; }
    /// What the shared client was connected with.
    static std::optional<ConnectionSettings>& Configure() { return SetInstance().cfg; }
    static bool IsInitialized();

    /// The other user in the shared client's room, or null.
    static const net::User* GetOpponentUser();

    void OnDestroy() override;

private:
    /// Makes the holder if there is none yet.
    static GameServerConnection& SetInstance();

    std::shared_ptr<DuelClient> client;
    std::optional<ConnectionSettings> cfg;
};

}  // namespace Tolvane
