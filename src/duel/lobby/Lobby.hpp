#pragma once

#include <memory>
#include <optional>
#include <string>

#include "duel/connection/DuelClient.hpp"
#include "duel/lobby/LatencyProbe.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// Takes the player from the main menu to a duel: chooses a server, logs in, asks for an opponent, and opens the duel's
/// scene. The login outlives it, and the next visit carries on from there. `BuildLobbyScene` sets its fields.
class Lobby final : public rt::Component {
public:
    static constexpr const char* userNameKey = "userName";
    /// In characters: what fits under a statue, and at four bytes each within the server's limit.
    static constexpr std::size_t kLongestName = 16;

    rt::Ref<rt::Node> connectingPanel;
    rt::Ref<rt::Node> inputNamePanel;
    rt::Ref<rt::Node> findingText;
    rt::Ref<rt::Node> foundPanel;
    rt::Ref<rt::Node> homeButton;
    rt::Ref<rt::Node> notifyPanel;
    rt::Ref<rt::ui::Label> foundText;
    rt::Ref<rt::ui::Label> loggedAsText;
    rt::Ref<rt::ui::Label> notifyText;
    rt::Ref<rt::ui::TextField> nameInput;
    rt::Ref<rt::ui::TextField> nameInputSetting;
    // For choosing or making a room by hand, which quick play never shows.
    rt::Ref<rt::Node> roomPanel;
    rt::Ref<rt::Node> createRoomPanel;
    rt::Ref<rt::ui::TextField> roomNameText;

    /// Empty until the player has given one.
    static std::string GetStoredName();
    static int GetLoginType() { return 1; }
    static std::string GetLoginCode();

    void SaveName();
    /// The server learns the new name at the next login, and an opponent at the next duel.
    void SaveNameFromSetting();
    void OnCloseNotify();
    void OnButtonHomeClicked() { GoHome(); }

    void Reset();
    void SetDefaultRoomName();
    void RefreshRoomList() {}
    void ClearGamesList() {}
    void PopulateGamesList() {}

    void OnStart() override { ConnectClient(); }
    void OnUpdate() override;

private:
    void ConnectClient();
    void InitClient();
    void ResumeSharedClient();
    void Listen();
    void FindLowLatencyServer(const std::vector<std::string>& ips);
    void CheckLatency();

    void GetNameFromPref();
    void StoreName(std::string name);
    void ShowLoggedAs();
    void Login();
    void SendQuickPlay();
    void ShowFinding();
    void ShowMatchInfo();
    void GoHome();

    void OnConnection(const net::event::Connection& connection);
    void OnConnectionLost(const net::event::ConnectionLost&);
    void OnLogin(const net::event::Login&);
    void OnRoomJoin(const net::event::RoomJoin&);
    void OnUserExitRoom(const net::event::UserExitRoom&);
    void OnExtensionResponse(const net::event::ExtensionResponse& response);

    void ShowFailToConnectServer();
    void ShowNotify(std::string text);

    std::shared_ptr<DuelClient> client;
    std::optional<ConnectionSettings> cfg;
    std::string myName;
    /// "1" has gone to the current game room.
    bool isReady = false;
    rt::Action notifyCallBack;
    std::unique_ptr<LatencyProbe> probe_;
    /// Pending from "2" until the duel's scene is loaded.
    rt::Timer duelStart_;
};

}  // namespace Tolvane
