#pragma once

#include <memory>

#include "framework/analytics/IAnalyticsManager.hpp"

namespace Kolbrin {

struct AnalyticsSdkInitializer {
    /// Whether the analytics SDK can be used. It is asked once a run, and never fails.
    static rt::Task<bool> Initialize();
};

/// Screens, events and ad impressions for the analytics SDK. A parameter without a value is `std::out_of_range`.
class AnalyticsSdkBridge final : public IAnalyticsBridge {
public:
    rt::Task<bool> Initialize() override { return AnalyticsSdkInitializer::Initialize(); }
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogAdRevenue(const AdRevenue& impression, const Parameters& extraParameters) override;
    void LogIapRevenue(const std::string&, const std::string&, double) override {}
};

struct AnalyticsSdkManager {
    struct Builder {
        std::shared_ptr<IAnalyticsManager> Build() const;
    };
};

}  // namespace Kolbrin
