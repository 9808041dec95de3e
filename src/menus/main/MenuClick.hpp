#pragma once

#include <string_view>

#include "analytics/events/AnalyticsController.hpp"
#include "foundation/audio/AudioManager.hpp"

namespace Tolvane {

/// The main menu, its booster panel and the settings all report their clicks under the panel's category.
inline void TrackMenuClick(std::string_view buttonName) {
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_BOOSTER, buttonName);
}

/// The same, with the sound of a tap.
inline void AcknowledgeMenuClick(std::string_view buttonName) {
    TrackMenuClick(buttonName);
    PlaySound(Audio::kTap);
}

}  // namespace Tolvane
