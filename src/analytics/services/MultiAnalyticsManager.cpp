/*
 * Sends events to the analytics SDK alone, but conversions to both the analytics and the
 * attribution bridge. Each conversion name goes out once, and the names sent are kept in the
 * preferences across runs.
 */
#include "analytics/services/MultiAnalyticsManager.hpp"

#include <algorithm>

#include "analytics/services/AttributionManager.hpp"
#include "framework/analytics/AnalyticsSdkBridge.hpp"
#include "framework/analytics/AttributionBridge.hpp"
#include "framework/analytics/MultiAnalyticsManager.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {
namespace {

constexpr float kStartTimeOut = 2.0f;

/// At worst a few conversions are sent once more.
std::vector<std::string> LoadNames(std::string_view key) {
    return rt::ParseSavedPart<std::vector<std::string>>(rt::Preferences::Plain().GetString(key), key);
}

}  // namespace

MultiAnalyticsManager::MultiAnalyticsManager()
    : _tracked(LoadNames(KeyTrackedEvent)), _analyticsSdk(Kolbrin::AnalyticsSdkManager::Builder{}.Build()) {
    const auto attribution = Kolbrin::AttributionManager::Builder{.DevKey = FindAttributionDevKey()}.Build();
    // The analytics bridge is shared with the member, so TrackEvent reaches the same instance
    // directly.
    _multiAnalyticsManager = std::make_shared<Kolbrin::MultiAnalyticsManager>(std::vector{_analyticsSdk, attribution});
}

rt::Task<bool> MultiAnalyticsManager::Initialize() {
    if (!_initializationTask.IsValid()) _initializationTask = Start();
    return _initializationTask;
}

rt::Task<bool> MultiAnalyticsManager::Start() {
    co_await _multiAnalyticsManager->Initialize(kStartTimeOut);
    // The result of the wait is not read, so this answers true once it ends.
    co_return true;
}

void MultiAnalyticsManager::TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool) {
    Kolbrin::Parameters converted;
    for (const auto& [key, value] : parameters) {
        converted.Set(key, value.IsString() ? Kolbrin::Value(value.GetStringValue()) : value.GetIntValue());
    }
    _analyticsSdk->LogEvent(std::string(action), std::move(converted));
}

void MultiAnalyticsManager::TrackConversion(std::string_view eventName) {
    // Blank names are dropped, but others are compared and sent untrimmed.
    if (rt::Trim(eventName).empty() || std::ranges::count(_tracked, eventName) > 0) return;
    _multiAnalyticsManager->LogEvent(std::string(eventName));
    _tracked.emplace_back(eventName);
    // Saved after each new name, and after sending: if the game stops in between, the conversion
    // goes out again next time.
    rt::Preferences::Plain().SetString(KeyTrackedEvent, rt::DumpJson(_tracked));
}

}  // namespace Tolvane
