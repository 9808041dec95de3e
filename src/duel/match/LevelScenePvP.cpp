/*
 * Runs a duel from the meeting of the players to the way out. `OnWake` subscribes to the server
 * connection, `OnUpdate` pumps it, and `OnExtensionResponse` hands each message to the level, the
 * unit hub or `StartGame`. The player's own orders go to the local army first and then to the
 * opponent. The endings share `isEnd` and the `IsDecided` test, so that a later event cannot
 * replace an outcome already reached. Messages and orders are ignored until `LoadLevel` has set
 * `levelViewPvp`.
 */
#include "duel/match/LevelScenePvP.hpp"

#include "analytics/events/Track.hpp"
#include "battle/hud/CreateButton.hpp"
#include "battle/scenery/Backgrounds.hpp"
#include "battle/screen/BattleScreen.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "dialogs/kit/Kit.hpp"
#include "duel/connection/GameServerConnection.hpp"
#include "duel/gate/PvpManager.hpp"
#include "duel/gate/WayHome.hpp"
#include "duel/lobby/Lobby.hpp"
#include "duel/match/DialogBeginGamePvP.hpp"
#include "duel/match/DialogLostConnectionPVP.hpp"
#include "duel/match/LevelViewPvp.hpp"
#include "duel/match/PingText.hpp"
#include "duel/match/ResultDialogsPvp.hpp"
#include "duel/protocol/DuelDataHelper.hpp"
#include "duel/sync/EntityPvpManager.hpp"
#include "engine/entities/Statue.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "menus/main/MainMenu.hpp"
#include "menus/match/DialogPause.hpp"
#include "monetisation/ads/AdsContoller.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {
namespace {

namespace event = net::event;

constexpr rt::Vec2 kDuelLevelOrigin{0, 1.5f};
constexpr int kBackground = 1;
constexpr float kSecondsBetweenPings = 1;
constexpr float kSecondsOfOpponentExit = 2;
constexpr float kSecondsUntilLogOut = 1;

// Builds the popup hidden and returns its node, which `ShowOpponentExit` later activates.
rt::Node& AddOpponentExitPopup(ui::Area& overlays) {
    auto& popup = ui::AddArea(overlays, "OpponentExit").Fill().Hidden();
    kit::Dimmer(popup);
    auto& board = kit::Board(popup, "Board", "notice");
    ui::AddImage(board, "Icon", kit::Icon("user")).Sized(72);
    kit::Paragraph(board, "Text", "duel_opponent_left");
    return popup.GetNode();
}

void ForceHideBanner() {
    AdsContoller& ads = AdsContoller::GetInstance();
    if (ads.HasBannerAds(AdSpaceId::kRectangleBanner)) ads.HideBannerAd(AdSpaceId::kRectangleBanner);
}

}  // namespace

void LevelScenePvP::BuildScene(rt::Node& root) {
    root.AddChild("Hub").Add<EntityPvpManager>();
    auto& screen = root.AddChild("Screen").Add<LevelScenePvP>();
    const BattleHud hud = BuildBattleScreen(screen, {.boosters = false, .offers = false});
    screen.opponentExitPopup = AddOpponentExitPopup(*hud.overlays);
    PingText::AddTo(hud.statusRow->GetNode());
}

void LevelScenePvP::OnWake() {
    LevelScene::OnWake();
    // A player who has paused must see the statue fall too.
    EventMatchDecided.Add(*this, [this] { EndInteraction(); });

    client = GameServerConnection::Connection();
    if (!client) {
        rt::log::Error("The duel has no connection to a server");
        // Keeps `client` non-null, because `OnUpdate`, `OnDestroy` and the senders use it without
        // a test.
        client = std::make_shared<DuelClient>();
        return;
    }
    client->On<event::ExtensionResponse>().Add(*this, &LevelScenePvP::OnExtensionResponse);
    client->On<event::UserExitRoom>().Add(*this, &LevelScenePvP::OnUserExitRoom);
    // Waiting for the side to be read without a room would leave a player at the begin dialog, or watching a frozen
    // opponent, with no word that the server is gone.
    client->On<event::ConnectionLost>().Add(*this, [this](const event::ConnectionLost&) { ShowConnectionLost(); });
}

void LevelScenePvP::OnUpdate() {
    LevelScene::OnUpdate();
    client->Pump();
}

void LevelScenePvP::OnDestroy() {
    LevelScene::OnDestroy();
    // The player may leave the result within the second that `logOut_` waits. The log-out is then
    // done here instead of being lost with the scene.
    if (logOut_.IsPending()) LeaveAndLogOut();
    // The connection is shared and can outlive this scene, while its listeners point into the
    // scene.
    client->RemoveAllListeners();
    if (!isEnd) rt::log::Error("not implemented");
}

void LevelScenePvP::LoadLevel() {
    const rt::Template& recipe = ServiceLocator::Resolve<PrefabManager>().LevelPvp;
    levelViewPvp = PlaceLevel(recipe, kDuelLevelOrigin).GetNode().Get<LevelViewPvp>();
    levelViewPvp->sendNameCallBack.Add(*this, &LevelScenePvP::SendName);
    // `GetPlayerId` calls this without testing it whenever there is no room, so it must be set
    // before the level asks for its side.
    levelViewPvp->ShowConnectionLost = {*this, &LevelScenePvP::ShowConnectionLost};
    SetUpSceneCallBack();
}

void LevelScenePvP::LoadBackground() {
    InstantiateBackground(BackgroundLayers, kBackground);
    // The second player's army starts on the right, beneath the standards that the field flies for the enemy.
    const LevelViewPvp& view = *levelViewPvp;
    // Goes by where the statues stand, not by the player's number. If the player's own statue is
    // at x 30 and the other at 0, 30 > 0 exchanges the standards. It therefore needs a loaded
    // level whose sides are already settled.
    if (view.AllyStatue->GetNode().position.x > view.EnemyStatue->GetNode().position.x) {
        ExchangeStandards(BackgroundLayers);
    }
}

void LevelScenePvP::SetMenuSoldier() {
    for (const auto& button : createButtons) button->GetNode().SetActive(true);
}

void LevelScenePvP::OnShowDialogBeginGame() {
    if (IsDecided()) return;
    // The opponent may have left while the level was loading. `hasMetOpponent_` then stays false,
    // and the player goes back to the lobby without a win.
    if (!GameServerConnection::GetOpponentUser()) {
        ShowOpponentExit();
        return;
    }
    // From here on, the opponent's leaving counts as a win in `OnUserExitRoom`.
    hasMetOpponent_ = true;
    ServiceLocator::Resolve<AudioManager>().ChangeMusic(Audio::kPlayingDual);

    auto& dialog = DialogBeginGamePvP::Create();
    dialog.SetTitle(rt::Localize("destroy_enemy_statue")).SetDescription({});
    dialog.SetOnReadyCallBack({*this, &LevelScenePvP::Ready});
    dialog.SetOnExitCallBack({*this, &LevelScenePvP::GoToMainMenu});
    dialog.OnDidShow({dialog, &DialogBeginGamePvP::DoOpen}).Show(*canvasDialog, true);
    // Kept so that `StartGame` can close the dialog when the server gives the start.
    dialogBeginGame = dialog;
}

void LevelScenePvP::Ready() const { client->SendToRoom(DuelCommand::READY_GAME_SCENE); }

void LevelScenePvP::PingServer() const { client->SendToRoom("PING_PVP"); }

void LevelScenePvP::SendName() const {
    client->SendToOpponent(DuelCommand::SEND_NAME, {{DuelField::OPPONENT_NAME, Lobby::GetStoredName()}});
}

// The base class commands the player's own army, and the message has the opponent's game repeat
// the order for its enemy army in `FollowEnemyOrder`. The other two orders work the same way.
void LevelScenePvP::OnRetreatButtonClicked() {
    LevelScene::OnRetreatButtonClicked();
    SendCommandControl(ControlCommand::kRetreat);
}

void LevelScenePvP::OnDefenseButtonClicked() {
    LevelScene::OnDefenseButtonClicked();
    SendCommandControl(ControlCommand::kDefense);
}

void LevelScenePvP::OnAttackButtonClicked() {
    LevelScene::OnAttackButtonClicked();
    SendCommandControl(ControlCommand::kAttack);
}

void LevelScenePvP::SendCommandControl(ControlCommand command) const {
    // The first request to the room releases what the server holds back, which needs a level to arrive in.
    if (!levelViewPvp) return;
    client->SendToOpponent(DuelCommand::CHANGE_CONTROL_COMMAND,
                           {{DuelField::CONTROL_COMMAND_TYPE, static_cast<int>(command)}});
}

void LevelScenePvP::OnExtensionResponse(const event::ExtensionResponse& response) {
    // Messages can still arrive after the end, or before there is a level to apply them to; both
    // are dropped.
    if (isEnd || !levelViewPvp) return;
    const std::string& command = response.cmd;
    if (command == DuelCommand::SEND_BUNDLE) {
        EntityPvpManager::Instance()->HandleBundle(response.params);
    } else if (command == DuelCommand::SPAWN_ENTITY || command == DuelCommand::CREATE_ENTITY_FROM_CLIENT) {
        // Both commands share a handler, which looks at `cmd` again to decide what the sender may
        // ask for.
        SpawnEntity(response);
    } else if (command == DuelCommand::CHANGE_CONTROL_COMMAND) {
        FollowEnemyOrder(response.params);
    } else if (command == DuelCommand::SEND_NAME) {
        levelViewPvp->UpdateStatueName(response.params.Get<std::string>(DuelField::OPPONENT_NAME));
    } else if (command == DuelCommand::START_GAME) {
        StartGame();
    }
}

void LevelScenePvP::StartGame() {
    // A repeated start is ignored; it would otherwise set up the pings a second time.
    if (std::exchange(isStarted, true)) return;
    // The first ping goes out after one second, not at once. `End` and `OnUserExitRoom` cancel the
    // timer.
    keepAlive_ = rt::CallRepeatedly(kSecondsBetweenPings, kSecondsBetweenPings, {*this, &LevelScenePvP::PingServer});
    if (dialogBeginGame) dialogBeginGame->OnClickOutSide();
}

void LevelScenePvP::SpawnEntity(const event::ExtensionResponse& response) {
    // Each field is optional, and a message that lacks one of them is dropped below before
    // anything is made.
    const std::optional<std::string> id = DuelDataHelper::GetEntityID(response.params);
    const std::optional<EntityType> type = DuelDataHelper::GetEntityType(response.params);
    const std::optional<FactionType> faction = DuelDataHelper::GetFactionType(response.params);

    // Only the server adds to the player's own army. The opponent names its units as only a player does, so that it
    // can never take the id of a unit that the server hands out, nor a statue's.
    const bool isFromServer = response.cmd == DuelCommand::SPAWN_ENTITY;
    // Sides are given from the receiver's point of view. An enemy unit may come from either
    // sender, but an ally named in a `CREATE_ENTITY_FROM_CLIENT` is dropped.
    const bool hasSide = faction == FactionType::kEnemy || (faction == FactionType::kAlly && isFromServer);
    const bool isIdAllowed = id && (isFromServer || ClientMadeId::Fits(*id));
    if (!isIdAllowed || !type || !hasSide) {
        rt::log::Warning("Dropped a unit without a valid id, type or side");
        return;
    }
    // The limit covers enemy units from the server as well as those the opponent announces; the
    // player's own are not counted.
    if (faction == FactionType::kEnemy && IsOpponentArmyFull()) return;
    levelViewPvp->CreateEntityFromServer(*id, *type, *faction);
}

bool LevelScenePvP::IsOpponentArmyFull() {
    // With room for 20 soldiers the limit is 40: the 40th unit is let in while 39 stand, and the
    // next is refused.
    const int most = kOpponentUnitsPerPlace * levelViewPvp->GetMaxSoldier();
    if (EntityPvpManager::Instance()->CountOpponentUnits() < most) return false;
    // The flag is set on the first refusal, so a stream of refused units writes one warning, not
    // one each.
    if (!std::exchange(hasRefusedUnits_, true)) {
        rt::log::Warning("Refused the opponent's units beyond {}, more than any army can field", most);
    }
    return true;
}

void LevelScenePvP::FollowEnemyOrder(const net::Object& params) const {
    // A missing field reads as -1. Every known order returns from the switch, so whatever reaches
    // the end is logged and moves no army.
    const int order = params.Get<int>(DuelField::CONTROL_COMMAND_TYPE, -1);
    switch (static_cast<ControlCommand>(order)) {
        case ControlCommand::kRetreat:
            return levelView->EnemyRetreat();
        case ControlCommand::kDefense:
            return levelView->EnemyDefense();
        case ControlCommand::kAttack:
            return levelView->EnemyAttack();
    }
    rt::log::Error("{}", order);
}

void LevelScenePvP::OnPauseButtonClicked() {
    // There is no pausing until the server has started the match.
    if (!isStarted) return;
    PlaySound(Audio::kTap);
    auto& dialog = DialogPause::Create();
    dialog.SetCallback({.Resume = {*this, &LevelScenePvP::OnResume}, .Quit = {*this, &LevelScenePvP::OnQuit}});
    dialog.Show(*canvasDialog, true);
}

// Settles the match on this side only. It does not leave the room or show anything; each caller
// goes on to do that in its own way.
void LevelScenePvP::End() {
    SetIsEnd(true);
    keepAlive_.Cancel();
    EndInteraction();
}

void LevelScenePvP::OnQuit() {
    // Also true once a statue has fallen, so quitting in the seconds before the result cannot
    // replace that result.
    if (IsDecided()) return;
    End();
    rt::log::Error("not implemented");
    // Done before the advertisement, so the room is not held while it plays.
    LeaveAndLogOut();
    ShowInterstitialThen({*this, &LevelScenePvP::GoToMainMenu});
}

void LevelScenePvP::OnUserExitRoom(const event::UserExitRoom&) {
    // The pings stop even when the match is already decided or never began.
    keepAlive_.Cancel();
    // An opponent who was never met gives no win; `OnShowDialogBeginGame` deals with that absence
    // itself.
    if (IsDecided() || !hasMetOpponent_) return;
    End();
    ShowInterstitialThen({*this, [this] { ShowDialogLevelComplete(true); }});
}

// Used when there was no match to win, so it shows no result and no advertisement, just the notice
// for two seconds and then the lobby.
void LevelScenePvP::ShowOpponentExit() {
    End();
    opponentExitPopup->SetActive(true);
    rt::CallAfter(kSecondsOfOpponentExit, {*this, &LevelScenePvP::GoToLobby}, rt::TimeBase::Unscaled);
}

void LevelScenePvP::ShowConnectionLost() {
    // `GetPlayerId` may report the loss many times over, and the connection may report it too.
    // `End` makes this test true, so one dialog is shown.
    if (IsDecided()) return;
    End();
    // Freezes the battle behind the dialog. Waits on unscaled time are not held up by it.
    rt::GetClock().timeScale = 0;
    client->RemoveAllListeners();
    DialogLostConnectionPVP::Create().Show(*canvasDialog, true);
}

void LevelScenePvP::ShowInterstitialThen(rt::Action next) {
    auto& waiting = DialogWaiting::Create();
    // The waiting dialog is hidden before `next` runs, so it does not linger over the result
    // dialog or the change of scene.
    const rt::Action finish{waiting, [&waiting, next = std::move(next)] {
                                waiting.HideImmediately();
                                next();
                            }};
    // The advertisement is asked for once the waiting dialog is up, and `finish` is handed over to
    // run after it.
    waiting.OnDidShow(
        [finish] { AdsContoller::GetInstance().ShowInterstitial(Track::Category::SCENE_PLAYING, finish); });
    waiting.Show(*canvasDialog, false);
}

void LevelScenePvP::ShowDialogLevelComplete(bool win) {
    // A fallen statue leads here without `End`, so the flag is set here as well; after `End` this
    // changes nothing.
    SetIsEnd(true);
    const rt::Action goHome{*this, &LevelScenePvP::GoToMainMenu};
    if (win) {
        auto& dialog = CreateDialog<DialogVictoryPvp>();
        dialog.UpdateInfo(kWinCoins, startTime);
        dialog.SetGoToLobbyCallback(goHome);
        dialog.Show(*canvasDialog, true);
    } else {
        auto& dialog = CreateDialog<DialogDefeatedPvp>();
        dialog.SetGoToLobbyCallback(goHome);
        dialog.Show(*canvasDialog, true);
    }
    PvpManager::TrackPvpResult(win);
    PlaySound(win ? Audio::kPopupWin : Audio::kPopupDefeated);
    // Win or lose, the room is left a second later while the result stays on screen. `OnDestroy`
    // does it at once if the scene goes first.
    logOut_ = rt::CallAfter(kSecondsUntilLogOut, {*this, &LevelScenePvP::LeaveAndLogOut}, rt::TimeBase::Unscaled);
}

void LevelScenePvP::LeaveAndLogOut() const {
    client->LeaveRoom();
    client->Logout();
}

// Every way out leaves the game room. One that stayed in it would strand both players: the opponent waits at its
// begin dialog for a "4" that never comes, and this player's next visit to the lobby waits in a dead room for ever.
void LevelScenePvP::GoToMainMenu() {
    SetIsEnd(true);
    client->LeaveRoom();
    ForceHideBanner();
    // `ReturnsToShop` is asked now and its answer captured by value, because this scene may be
    // gone when the menu is ready.
    LoadMainMenu([toShop = ReturnsToShop()](MainMenu& menu) {
        if (!toShop) return;
        menu.HighLightBottomButton(MainMenu::kShopTab);
        menu.ShowShop();
    });
}

// Leaves the room but does not log out, unlike `LeaveAndLogOut`, since the player is going back to
// the lobby.
void LevelScenePvP::GoToLobby() {
    client->LeaveRoom();
    ForceHideBanner();
    Forget(ServiceLocator::Resolve<SceneLoader>().LoadScene(SceneNames::kLobby));
}

}  // namespace Tolvane
