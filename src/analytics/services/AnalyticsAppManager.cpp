/*
 * Checks once whether the analytics SDK can run, and lets crash-report lines through only after a
 * good answer.
 */
#include "analytics/services/AnalyticsAppManager.hpp"

#include "runtime/core/Log.hpp"
#include "sdk/analytics/Analytics.hpp"

namespace Tolvane {

rt::Task<bool> AnalyticsAppManager::Initialize() {
    // Later calls get the stored task, so the check is not repeated and a false answer stays for
    // the object's lifetime.
    if (!initializationTask.IsValid()) initializationTask = CheckDependencies();
    return initializationTask;
}

rt::Task<bool> AnalyticsAppManager::CheckDependencies() {
    const sdk::DependencyStatus status = co_await sdk::GetAnalytics().CheckDependencies();
    initialized = status == sdk::DependencyStatus::Available;
    if (!initialized) rt::log::Error("The analytics dependencies are not available: {}", rt::EnumName(status));
    co_return initialized;
}

void AnalyticsAppManager::LogCrashReport(std::string_view message) const {
    if (initialized) sdk::GetAnalytics().AddToCrashReport(message);
}

}  // namespace Tolvane
