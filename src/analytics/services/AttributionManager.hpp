#pragma once

#include <optional>
#include <string>

#include "analytics/services/AnalyticsManager.hpp"

namespace Tolvane {

/// The setting "attribution.dev_key". Never log it.
std::optional<std::string> FindAttributionDevKey();

/// Analytics straight to the attribution SDK: every event, but only the conversions that campaigns are measured by.
class AttributionManager final : public AnalyticsManager {
public:
    rt::Task<bool> Initialize() override;
    void TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool trackIAP) override;
    /// Dropped before `Initialize`.
    void TrackConversion(std::string_view eventName) override;

private:
    bool _initialized = false;
    InitializationTask _initializationTask;
};

}  // namespace Tolvane
