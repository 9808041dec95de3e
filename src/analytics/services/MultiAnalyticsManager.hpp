#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/services/AnalyticsManager.hpp"

namespace Kolbrin {
class IAnalyticsManager;
}

namespace Tolvane {

/// The game's analytics. Named events go to the analytics SDK alone; conversions go to it and to the attribution
/// SDK, each name once per installation.
class MultiAnalyticsManager final : public AnalyticsManager {
public:
    static constexpr std::string_view KeyTrackedEvent = "MultiAnalyticsManager_tracked";

    /// Throws when the settings have no attribution key.
    MultiAnalyticsManager();

    /// Both SDKs as one, for those who talk to the framework: screen tracking, ads and purchases.
    const std::shared_ptr<Kolbrin::IAnalyticsManager>& GetBridge() const { return _multiAnalyticsManager; }

    /// Waits two seconds at most; what is sent to an SDK that is still starting waits for it.
    rt::Task<bool> Initialize() override;
    void TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool trackIAP) override;
    void TrackConversion(std::string_view eventName) override;

private:
    rt::Task<bool> Start();

    std::vector<std::string> _tracked;
    rt::Task<bool> _initializationTask;
    std::shared_ptr<Kolbrin::IAnalyticsManager> _multiAnalyticsManager;
    std::shared_ptr<Kolbrin::IAnalyticsManager> _analyticsSdk;
};

}  // namespace Tolvane
