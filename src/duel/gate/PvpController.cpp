/*
 * Leads from an online button to the lobby, or to the update panel once a newer version has been
 * reported. The two update signals drive the rest: one sets the flag that the button checks, the
 * other hides the notice and completes the update.
 */
#include "duel/gate/PvpController.hpp"

#include "foundation/scenes/SceneNames.hpp"
#include "menus/rating/StorePage.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Ui.hpp"
#include "sdk/updates/AppUpdates.hpp"

namespace Tolvane {

void PvpController::OnWake() {
    sdk::AppUpdates& updates = sdk::GetAppUpdates();
    updates.available.Add(*this, [this](int /*version*/) { updateAvailable = true; });
    updates.downloaded.Add(*this, &PvpController::OnUpdateDownloaded);
    if (pvpButton) pvpButton->OnClick(*this, &PvpController::OnOnlineButtonClicked);
}

void PvpController::OnUpdateDownloaded() const {
    notifyPanel->SetActive(false);
    sdk::GetAppUpdates().CompleteUpdate();
}

void PvpController::OnOnlineButtonClicked() const {
    // The time scale is global, so a pause on the button's screen would otherwise carry over into
    // the lobby.
    rt::GetClock().timeScale = 1;
    if (updateAvailable) {
        updatePanel->SetActive(true);
    } else {
        // Also the way taken while no update has been reported yet, since the flag starts as
        // false.
        rt::LoadScene(SceneNames::kLobby);
    }
}

void PvpController::StartUpdate() const {
    if (!updateAvailable) return;
    updatePanel->SetActive(false);
    sdk::GetAppUpdates().StartUpdate();
}

void PvpController::OpenGameStore() { OpenStorePage(); }

}  // namespace Tolvane
