#include "duel/lobby/Lobby.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "duel/connection/GameServerConnection.hpp"
#include "duel/gate/PvpManager.hpp"
#include "duel/gate/WayHome.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/utils/Utils.hpp"
#include "menus/main/MainMenu.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/Strings.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

namespace event = net::event;

constexpr int kLargestCp = 9344;
constexpr float kSecondsConnectingAfterLogin = 1;
constexpr float kSecondsUntilDuel = 2;

}  // namespace

std::string Lobby::GetStoredName() { return rt::Preferences::Plain().GetString(userNameKey); }

std::string Lobby::GetLoginCode() { return rt::Settings::Current().GetString("duel.login_code"); }

void Lobby::OnUpdate() {
    if (client) {
        client->Pump();
    } else if (probe_) {
        probe_->Update(rt::GetClock().Delta());
        CheckLatency();
    }
}

void Lobby::ConnectClient() {
    connectingPanel->SetActive(true);
    InitClient();
    if (client) Listen();
}

void Lobby::InitClient() {
    if (GameServerConnection::Connection()) {
        ResumeSharedClient();
        return;
    }
    const std::vector<std::string> ips = rt::Split(PvpManager::GetServer_IPS(), ',');
    if (ips.size() == 1) cfg = ConnectionSettings{ips.front(), PvpManager::GetServer_Port()};
    if (!cfg) {
        FindLowLatencyServer(ips);
        return;
    }
    client = std::make_shared<DuelClient>();
    client->Connect(*cfg);
}

void Lobby::ResumeSharedClient() {
    client = GameServerConnection::Connection();
    cfg = GameServerConnection::Configure();
    if (!cfg) {
        rt::log::Warning("CFG = null");
        return;
    }
    if (!client->IsConnected()) {
        client->Connect(*cfg);
        return;
    }
    connectingPanel->SetActive(false);
    if (!client->GetMySelf()) {
        GetNameFromPref();
        return;
    }
    myName = GetStoredName();
    ShowLoggedAs();
    if (!client->IsInGameRoom()) SendQuickPlay();
}

void Lobby::Listen() {
    Reset();
    client->On<event::Connection>().Add(*this, &Lobby::OnConnection);
    client->On<event::ConnectionLost>().Add(*this, &Lobby::OnConnectionLost);
    client->On<event::Login>().Add(*this, &Lobby::OnLogin);
    client->On<event::RoomJoin>().Add(*this, &Lobby::OnRoomJoin);
    client->On<event::UserExitRoom>().Add(*this, &Lobby::OnUserExitRoom);
    client->On<event::ExtensionResponse>().Add(*this, &Lobby::OnExtensionResponse);

    const auto notify = [this](const char* prefix) {
        return [this, prefix](const auto& error) { ShowNotify(prefix + error.errorMessage); };
    };
    client->On<event::LoginError>().Add(*this, notify("Login error, reason: "));
    client->On<event::RoomCreationError>().Add(*this, notify("Create room error, reason: "));
    client->On<event::RoomJoinError>().Add(*this, notify("Join room error, reason: "));

    client->On<event::ConnectionRetry>().Add(*this, [](const auto&) { rt::log::Info("Server_OnRetry"); });
    client->On<event::ConnectionResume>().Add(*this, [](const auto&) { rt::log::Info("Server_OnResume"); });
}

void Lobby::Reset() {
    if (client) client->RemoveAllListeners();
}

void Lobby::FindLowLatencyServer(const std::vector<std::string>& ips) {
    std::vector<ConnectionSettings> cfgs;
    cfgs.reserve(ips.size());
    for (const std::string& address : ips) cfgs.push_back({address, GetCommonServerPort()});
    probe_ = std::make_unique<LatencyProbe>(cfgs);
}

void Lobby::CheckLatency() {
    if (!probe_->IsDone()) return;
    const std::optional<LatencyProbe::Result> best = std::exchange(probe_, nullptr)->GetBest();
    if (!best) {
        ShowFailToConnectServer();
        return;
    }
    AnalyticsController::GetInstance().TrackServerLogin(best->cfg.host, best->latency);
    cfg = best->cfg;
    ConnectClient();
}

void Lobby::OnConnection(const event::Connection& connection) {
    rt::log::Info("Server_OnConnection");
    if (!connection.success) {
        ShowFailToConnectServer();
        return;
    }
    GameServerConnection::Connection() = client;
    GameServerConnection::Configure() = cfg;
    GetNameFromPref();
}

void Lobby::OnConnectionLost(const event::ConnectionLost&) {
    rt::log::Info("Server_LostConnection");
    duelStart_.Cancel();
    ShowNotify("Time out");
    notifyCallBack = {*this, &Lobby::GoHome};
}

// An empty name counts as none: it would log in as a guest, whom the server never sends to its lobby.
void Lobby::GetNameFromPref() {
    myName = GetStoredName();
    inputNamePanel->SetActive(myName.empty());
    if (!myName.empty()) Login();
}

void Lobby::SaveName() {
    const std::string name = nameInput->GetText();
    if (name.find_first_not_of(' ') == std::string::npos) return;
    StoreName(name);
    inputNamePanel->SetActive(false);  // A second tap would log in twice.
    Login();
}

void Lobby::SaveNameFromSetting() { StoreName(nameInputSetting->GetText()); }

void Lobby::StoreName(std::string name) {
    myName = std::move(name);
    rt::Preferences::Plain().SetString(userNameKey, myName);
    ShowLoggedAs();
}

void Lobby::ShowLoggedAs() {
    loggedAsText->SetKey("login_as", myName);
    loggedAsText->GetNode().SetActive(true);
}

void Lobby::Login() {
    if (!client || !client->IsConnected()) {
        ShowFailToConnectServer();
        return;
    }
    client->Login(myName, "", ZONE_NAME,
                  {{DuelField::PLAYER_NAME, myName},
                   {DuelField::LOGIN_TYPE, GetLoginType()},
                   {DuelField::LOGIN_CODE, GetLoginCode()}});
}

void Lobby::OnLogin(const event::Login&) {
    rt::log::Info("Server_OnLogin");
    inputNamePanel->SetActive(false);
    ShowLoggedAs();
    connectingPanel->SetActive(true);
    rt::CallAfter(kSecondsConnectingAfterLogin, {*this, [this] { connectingPanel->SetActive(false); }},
                  rt::TimeBase::Unscaled);
}

void Lobby::OnRoomJoin(const event::RoomJoin&) {
    rt::log::Info("OnRoomJoin");
    ShowFinding();
    const net::Room* room = client->GetLastJoinedRoom();
    if (!room) return;
    if (room->name == THE_LOBBY_ROOM_NAME) {
        SendQuickPlay();
    } else if (!std::exchange(isReady, true)) {
        client->SendToRoom(DuelCommand::READY_LOBBY);
    }
}

// Once the match is announced, the duel's scene tells the player instead.
void Lobby::OnUserExitRoom(const event::UserExitRoom&) {
    if (!client->IsInGameRoom() || foundPanel->IsActiveSelf()) return;
    client->LeaveRoom();  // The server takes no request for a match from inside a game room.
    isReady = false;
    SendQuickPlay();
}

void Lobby::SendQuickPlay() {
    ShowFinding();
    client->SendToZone(DuelCommand::QUICK_PLAY, {{DuelField::CP, rt::DecorationRandom().Below(kLargestCp + 1)},
                                                 {DuelField::VERSION_CODE, Utils::GetVersionCode()}});
}

void Lobby::ShowFinding() {
    for (const auto& panel : {connectingPanel, createRoomPanel, roomPanel}) panel->SetActive(false);
    findingText->SetActive(true);
}

void Lobby::OnExtensionResponse(const event::ExtensionResponse& response) {
    if (response.cmd != DuelCommand::ENTER_GAME_SCENE) return;
    ShowMatchInfo();
    homeButton->SetActive(false);
}

void Lobby::ShowMatchInfo() {
    findingText->SetActive(false);
    foundPanel->SetActive(true);
    foundText->SetKey("found");

    const int count = Module::User().GetPlayPvPCount() + 1;
    Module::User().SetPlayPvPCount(count);
    if (count == 1 || count == 5) Module::Tracking().TrackConversionPvPNTimes(count);

    duelStart_ =
        rt::CallAfter(kSecondsUntilDuel, {*this, [] { rt::LoadScene(SceneNames::kDuel); }}, rt::TimeBase::Unscaled);
}

void Lobby::SetDefaultRoomName() {
    if (const net::User* me = client ? client->GetMySelf() : nullptr) roomNameText->SetText(me->name + "'s room");
}

void Lobby::GoHome() {
    if (client) client->LeaveRoom();
    Reset();
    SetEnabled(false);  // A probe that ended in the frames that are left would connect again.
    LoadMainMenu([toShop = ReturnsToShop()](MainMenu& menu) {
        if (toShop) menu.OnShopButtonClicked();
    });
}

void Lobby::ShowFailToConnectServer() {
    ShowNotify("Fail to connect to server, tap to retry");
    notifyCallBack = {*this, &Lobby::ConnectClient};
}

void Lobby::ShowNotify(std::string text) {
    for (const auto& status : {connectingPanel, findingText}) status->SetActive(false);
    notifyText->SetText(std::move(text));
    notifyPanel->SetActive(true);
}

void Lobby::OnCloseNotify() {
    notifyPanel->SetActive(false);
    std::exchange(notifyCallBack, nullptr)();
}

}  // namespace Tolvane
