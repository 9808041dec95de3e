/*
 * Declares a manager made of other managers, so that game code can log to several destinations
 * through one interface. The order of the list matters for events, because the managers complete
 * the same parameters in turn.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/analytics/IAnalyticsManager.hpp"

namespace Kolbrin {

/// Hands every call to each of several managers, in their order.
class MultiAnalyticsManager final : public IAnalyticsManager {
public:
    explicit MultiAnalyticsManager(std::vector<std::shared_ptr<IAnalyticsManager>> items) : _items(std::move(items)) {}

    rt::Task<> Initialize(float timeOut) override;
    void PushScreen(std::string screenName) override;
    bool PopScreen() override;
    void PushParameter(std::string key, Value value) override;
    bool PopParameter(std::string_view key) override;
    void LogEventInPlace(const std::string& name, Parameters& parameters) override;
    void LogAdRevenue(const AdRevenue& impression) override;
    void LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) override;

private:
    // Ownership is shared, so a manager in the list may also be used directly elsewhere.
    std::vector<std::shared_ptr<IAnalyticsManager>> _items;
};

}  // namespace Kolbrin
