#pragma once

#include <string_view>

#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// An online button for a scene other than the main menu, which has its own. Only equal versions are matched, so it
/// holds the player back while an update is waiting.
class PvpController final : public rt::Component {
public:
    rt::Ref<rt::ui::Button> pvpButton;
    /// Offers the update.
    rt::Ref<rt::Node> updatePanel;
    /// Shown while the update downloads.
    rt::Ref<rt::Node> notifyPanel;
    rt::Ref<rt::ui::Label> notifyText;

    void OnOnlineButtonClicked() const;
    void StartUpdate() const;
    static void OpenGameStore();
    /// Without effect: an update installs without a notice.
    void ShowNotify(std::string_view /*content*/) {}

    void OnWake() override;

private:
    void OnUpdateDownloaded() const;

    bool updateAvailable = false;
};

}  // namespace Tolvane
