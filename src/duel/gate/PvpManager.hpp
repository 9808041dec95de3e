#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Component.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace rt {
class JsonFields;
}

namespace Tolvane {

/// The document "pvp_config_v2".
struct PvpConfig {
    /// Whether the online button is locked below `level_unlock`.
    bool enable = false;
    std::string server_ip;
    /// Separated by commas.
    std::string server_ips;
    int level_unlock = 0;
    /// Applies when there is one address.
    int server_port = 0;
    std::vector<std::string> test_id_devices;

    void Describe(rt::JsonFields& fields);
};

/// The main menu's gate to the duel: it locks the online button below its level, and tells the lobby where the servers
/// are. It also counts finished duels.
class PvpManager final : public rt::Component {
public:
    static constexpr const char* match_count_save_key = "match_count";

    rt::Ref<rt::ui::Button> onlineButton;
    rt::Ref<rt::Node> unlockPanel;
    rt::Ref<rt::ui::Label> unlockText;

    // The player's settings come first, then the configuration, then the built-in server.
    static std::string GetServer_IPS();
    static int GetServer_Port();

    void LoadPvpConfig();
    static void TrackPvpResult(bool isWin);
    /// Answers the new count.
    static int IncreaseMatchCount();

    static void NoAwait(const rt::Task<>& work);
    void CheckToShowOrHidePvpButton() {}

    void OnStart() override { LoadPvpConfig(); }

private:
    void ApplyLock() const;

    PvpConfig config;
};

}  // namespace Tolvane
