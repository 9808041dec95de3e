/*
 * Starts the analytics SDK through AnalyticsAppManager and then passes events on, converting each
 * parameter to the SDK's own type. The start task is kept, so repeated calls share one start and
 * one result.
 */
#include "analytics/services/AnalyticsSdkManager.hpp"

#include "sdk/analytics/Analytics.hpp"

namespace Tolvane {

rt::Task<bool> AnalyticsSdkManager::Initialize() {
    if (!initializationTask.IsValid()) initializationTask = Start();
    return initializationTask;
}

rt::Task<bool> AnalyticsSdkManager::Start() {
    // The dependencies come first: if they are missing, collection is not switched on and
    // TrackEvent keeps dropping events.
    if (!co_await analyticsAppManager->Initialize()) co_return false;
    sdk::GetAnalytics().SetCollectionEnabled(true);
    sdk::GetAnalytics().SetSessionTimeout(rt::TimeSpan::FromMinutes(30));
    initialized = true;
    co_return true;
}

void AnalyticsSdkManager::TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool) {
    if (!initialized) return;
    std::vector<sdk::Analytics::Parameter> converted;
    for (const auto& [key, value] : parameters) {
        if (value.IsString()) {
            converted.push_back({key, value.GetStringValue()});
        } else {
            // The braces allow only a widening conversion.
            converted.push_back({key, std::int64_t{value.GetIntValue()}});
        }
    }
    sdk::GetAnalytics().LogEvent(action, converted);
}

void AnalyticsSdkManager::TrackConversion(std::string_view eventName) { sdk::GetAnalytics().LogEvent(eventName, {}); }

}  // namespace Tolvane
