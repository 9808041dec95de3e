#pragma once

#include "framework/analytics/BaseAnalyticsManager.hpp"

namespace Kolbrin {

/// Writes what it is given to the log.
class EngineAnalyticsBridge final : public IAnalyticsBridge {
public:
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogAdRevenue(const AdRevenue& impression, const Parameters& extraParameters) override;
    void LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) override;
};

/// Analytics for a game that has no SDK for them.
class EngineAnalyticsManager final : public BaseAnalyticsManager {
public:
    EngineAnalyticsManager() : BaseAnalyticsManager(std::make_unique<EngineAnalyticsBridge>()) {}
};

}  // namespace Kolbrin
