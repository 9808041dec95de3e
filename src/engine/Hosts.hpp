#pragma once

#include <string>

#include "engine/Enums.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/core/Ref.hpp"

namespace Tolvane::Engine {

/// What the engine needs of the battle screen.
class IBattleScreen {
public:
    virtual ~IBattleScreen() = default;

    /// The match is decided: take no more orders from the player.
    virtual void OnStatueDestroy() = 0;
};

/// What the engine needs of a duel's level object.
class IDuelView {
public:
    virtual ~IDuelView() = default;

    /// Which side of the map this machine plays.
    virtual PlayerID GetPlayerId() = 0;
};

/// The component through which a unit or statue in a duel reports to the other player.
class IEntityPvp {
public:
    virtual ~IEntityPvp() = default;

    virtual const std::string& GetEntityID() const = 0;
    virtual void SendAnimation(ActionAnimation animation) = 0;
    virtual void SendFightInformation(const std::string& enemyId, ActionAnimation animation) = 0;
    virtual void SendTakeDame(float amount) = 0;
    virtual void SendDie() = 0;
    virtual void SendStopFighting() = 0;
    virtual void SendSpawnInformation() = 0;
};

/// The objects above the engine that host the current match. Each enters itself when it wakes.
struct Hosts {
    rt::Ref<IBattleScreen> battleScreen;
    rt::Ref<IDuelView> duelView;
};

inline Hosts& GetHosts() { return rt::Global<Hosts>(); }

/// A match is a duel exactly while a duel's level object exists.
inline bool IsDuel() { return static_cast<bool>(GetHosts().duelView); }

/// The first player outside duels.
inline PlayerID GetLocalPlayer() { return IsDuel() ? GetHosts().duelView->GetPlayerId() : PlayerID::kPlayer1; }

/// Tells the battle screen, if there is one, that the match is decided.
inline void ReportStatueDestroyed() {
    if (GetHosts().battleScreen) GetHosts().battleScreen->OnStatueDestroy();
}

}  // namespace Tolvane::Engine
