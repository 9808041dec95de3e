#pragma once

#include <memory>

#include "battle/screen/LevelScene.hpp"
#include "net/Events.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {

class DialogBeginGamePvP;
class DuelClient;
class LevelViewPvp;

/// A duel's battle screen. It agrees the start with the server, passes orders and messages between the two armies, and
/// ends the match by whatever comes first: a statue falls, a player leaves, or the connection is lost.
class LevelScenePvP final : public LevelScene {
public:
    static constexpr int kWinCoins = 1000;
    /// The opponent's units that are let onto the field at once, for each place in a population.
    static constexpr int kOpponentUnitsPerPlace = 2;

    /// The scene "LevelScene PvP".
    static void BuildScene(rt::Node& root);

    void OnRetreatButtonClicked() override;
    void OnDefenseButtonClicked() override;
    void OnAttackButtonClicked() override;
    void OnPauseButtonClicked() override;
    void OnQuit() override;

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadLevel() override;
    void LoadBackground() override;
    void SetMenuSoldier() override;
    void OnShowDialogBeginGame() override;
    void ShowDialogLevelComplete(bool win) override;
    void GoToMainMenu() override;
    void GoToLobby();

    void Ready() const;
    void PingServer() const;
    void SendName() const;
    void SendCommandControl(ControlCommand command) const;

    void OnExtensionResponse(const net::event::ExtensionResponse& response);
    void StartGame();
    void SpawnEntity(const net::event::ExtensionResponse& response);
    /// Whether the opponent has as many units here as an army can have, and more: a place in the population for each,
    /// its archer towers, and those that have fallen there but whose fall is still on its way here.
    bool IsOpponentArmyFull();
    void FollowEnemyOrder(const net::Object& params) const;
    void OnUserExitRoom(const net::event::UserExitRoom&);

    /// From the moment a statue falls, which is seconds ahead of the result.
    bool IsDecided() const { return isEnd || m_Blocker->IsActiveSelf(); }
    void End();
    void ShowOpponentExit();
    void ShowConnectionLost();
    void ShowInterstitialThen(rt::Action next);
    void LeaveAndLogOut() const;

    rt::Ref<rt::Node> opponentExitPopup;
    rt::Ref<LevelViewPvp> levelViewPvp;
    rt::Ref<DialogBeginGamePvP> dialogBeginGame;
    /// One that was never connected stands in when the scene is opened without a lobby.
    std::shared_ptr<DuelClient> client;

    /// The opponent was there when the level was ready.
    bool hasMetOpponent_ = false;
    /// Said once in the log.
    bool hasRefusedUnits_ = false;
    bool isStarted = false;
    rt::Timer keepAlive_;
    rt::Timer logOut_;
};

}  // namespace Tolvane
