#pragma once

#include <memory>

#include "framework/ads/IAdsManager.hpp"
#include "framework/ads/MediationAdBridge.hpp"
#include "framework/analytics/IAnalyticsManager.hpp"
#include "framework/core/IAudioManager.hpp"

namespace Kolbrin {

struct MediationAdsManager {
    /// Assembles an ads manager over the mediation SDK. Nothing starts before that manager's `Initialize`.
    struct Builder : MediationSettings {
        rt::Action BannerAdLoadedCallback;
        std::shared_ptr<IAnalyticsManager> AnalyticsManager;  ///< Empty: reports go to the log.
        std::shared_ptr<IAudioManager> AudioManager;          ///< Empty: nothing is muted.

        std::unique_ptr<IAdsManager> Build() const;
    };
};

}  // namespace Kolbrin
