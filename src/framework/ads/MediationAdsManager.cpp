/*
 * Assembles an ads manager over the mediation SDK with a log manager and locator of its own,
 * filling in default analytics and audio managers where the builder has none.
 */
#include "framework/ads/MediationAdsManager.hpp"

#include "framework/ads/BaseAdsManager.hpp"
#include "framework/analytics/EngineAnalyticsManager.hpp"
#include "framework/analytics/LogManager.hpp"

namespace Kolbrin {

std::unique_ptr<IAdsManager> MediationAdsManager::Builder::Build() const {
    const auto logManager = std::make_shared<EngineLogManager>();
    logManager->Initialize(0);  // Its bridge answers at once; unstarted, it would keep every line for ever.
    const auto locator = std::make_shared<ServiceLocator>();
    locator->Provide(logManager);

    // The bridge gets a copy of the MediationSettings part of `*this`, so later changes to the
    // builder do not reach it.
    return std::make_unique<BaseAdsManager>(
        std::make_unique<MediationAdBridge>(locator, *this), BannerAdLoadedCallback,
        AnalyticsManager ? AnalyticsManager : std::make_shared<EngineAnalyticsManager>(),
        AudioManager ? AudioManager : std::make_shared<NullAudioManager>());
}

}  // namespace Kolbrin
