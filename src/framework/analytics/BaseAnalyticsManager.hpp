#pragma once

#include <memory>
#include <vector>

#include "framework/analytics/IAnalyticsManager.hpp"
#include "framework/core/BridgeGate.hpp"

namespace Kolbrin {

/// Analytics over one bridge. It adds the global parameters and the current screen to each event.
class BaseAnalyticsManager : public IAnalyticsManager {
public:
    explicit BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge) : _bridge(std::move(bridge)) {}

    rt::Task<> Initialize(float timeOut) override;
    void PushScreen(std::string screenName) override;
    bool PopScreen() override;
    void PushParameter(std::string key, Value value) override { _parameters.Set(std::move(key), std::move(value)); }
    bool PopParameter(std::string_view key) override { return _parameters.Remove(key); }
    void LogEventInPlace(const std::string& name, Parameters& parameters) override;
    void LogAdRevenue(const AdRevenue& impression) override;
    /// Goes to the bridge at once, started or not.
    void LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) override;

private:
    void ReportScreen();

    std::unique_ptr<IAnalyticsBridge> _bridge;
    Parameters _parameters;
    std::vector<std::string> _screens;
    BridgeGate gate_;
};

}  // namespace Kolbrin
