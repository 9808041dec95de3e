#pragma once

#include "analytics/services/AnalyticsAppManager.hpp"
#include "analytics/services/AnalyticsManager.hpp"

namespace Tolvane {

/// Analytics straight to the analytics SDK: no queue, no screens, and conversions every time.
class AnalyticsSdkManager final : public AnalyticsManager {
public:
    explicit AnalyticsSdkManager(AnalyticsAppManager& app) : analyticsAppManager(app) {}

    rt::Task<bool> Initialize() override;
    /// Dropped unless the SDK has started.
    void TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool trackIAP) override;
    void TrackConversion(std::string_view eventName) override;

private:
    rt::Task<bool> Start();

    rt::Ref<AnalyticsAppManager> analyticsAppManager;
    bool initialized = false;
    rt::Task<bool> initializationTask;
};

}  // namespace Tolvane
