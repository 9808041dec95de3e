/*
 * Reads the duel's configuration when the menu starts, notes where the servers are, and locks the
 * online button for players below the required level. The servers are kept in a global record and
 * not in the component, so the static getters still answer after the menu's scene has gone. Before
 * the configuration is loaded, they fall back on the built-in values.
 */
#include "duel/gate/PvpManager.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "foundation/config/ConfigKey.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Ui.hpp"

namespace Tolvane {
namespace {

struct Servers {
    std::string server_ips = "127.0.0.1";
    int server_port = 9930;
};

}  // namespace

// The strings are the keys of the configuration document, so they must not change along with a
// member's name.
void PvpConfig::Describe(rt::JsonFields& fields) {
    fields("enable", enable)("level_unlock", level_unlock);
    fields("server_ip", server_ip)("server_ips", server_ips)("server_port", server_port);
    fields("test_id_devices", test_id_devices);
}

std::string PvpManager::GetServer_IPS() {
    return rt::Settings::Current().GetString("duel.server_ips", rt::Global<Servers>().server_ips);
}

int PvpManager::GetServer_Port() {
    return rt::Settings::Current().GetInt("duel.server_port", rt::Global<Servers>().server_port);
}

void PvpManager::LoadPvpConfig() {
    config = rt::FromJson<PvpConfig>(ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::PvpConfig));

    Servers& servers = rt::Global<Servers>();
    // An empty list or a port of 0 or less keeps the value held so far. A document with just an
    // address therefore leaves the port at 9930.
    if (!config.server_ips.empty()) servers.server_ips = config.server_ips;
    if (config.server_port > 0) servers.server_port = config.server_port;
    ApplyLock();
}

void PvpManager::ApplyLock() const {
    // When `enable` is false, the button stays open at every level. When it is true and
    // `level_unlock` is 5, a last level of 5 passes and 4 is locked. Nothing here unlocks again,
    // so the button and panel must start out unlocked.
    if (!config.enable || ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel() >= config.level_unlock) return;
    onlineButton->interactable = false;
    unlockPanel->SetActive(true);
    unlockText->SetText(rt::Readable("Lv.{0}", config.level_unlock));
}

void PvpManager::TrackPvpResult(bool isWin) {
    // The count is raised before the event goes out, so the event includes this match: a stored 4
    // is reported as 5.
    AnalyticsController::GetInstance().TrackPvpResult(isWin, IncreaseMatchCount());
}

int PvpManager::IncreaseMatchCount() {
    rt::Preferences& preferences = rt::Preferences::Plain();
    const int count = preferences.GetInt(match_count_save_key) + 1;
    preferences.SetInt(match_count_save_key, count);
    return count;
}

void PvpManager::NoAwait(const rt::Task<>& work) { Forget(work); }

}  // namespace Tolvane
