/*
 * Declares the bridge to the attribution SDK and the builder that puts it behind an analytics
 * manager. The bridge holds its settings from construction until `Initialize`, where the SDK first
 * receives them.
 */
#pragma once

#include <memory>

#include "framework/analytics/IAnalyticsManager.hpp"

namespace Kolbrin {

/// Events and revenues for the attribution SDK. A parameter without a value is `std::out_of_range`.
class AttributionBridge final : public IAnalyticsBridge {
public:
    AttributionBridge(std::string devKey, std::string appId, bool isDebug)
        : _devKey(std::move(devKey)), _appId(std::move(appId)), _isDebug(isDebug) {}

    rt::Task<bool> Initialize() override;
    // Screens are not sent by themselves. Their name can still arrive as the `screen` parameter
    // that `BaseAnalyticsManager` adds to events.
    void LogScreen(const std::optional<std::string>&) override {}
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogAdRevenue(const AdRevenue& impression, const Parameters& extraParameters) override;
    void LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) override;

private:
    std::string _devKey;
    std::string _appId;
    bool _isDebug;
};

struct AttributionManager {
    // `Build` copies the fields, so one builder can make several managers, and changing it later
    // does not affect those already built.
    struct Builder {
        std::optional<std::string> DevKey;
        std::string AppId;
        bool IsDebug = false;

        /// Throws `std::invalid_argument` without a `DevKey`.
        std::shared_ptr<IAnalyticsManager> Build() const;
    };
};

}  // namespace Kolbrin
