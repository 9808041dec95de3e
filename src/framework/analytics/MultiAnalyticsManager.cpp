/*
 * Repeats each call on every manager in list order and combines their answers.
 */
#include "framework/analytics/MultiAnalyticsManager.hpp"

namespace Kolbrin {

rt::Task<> MultiAnalyticsManager::Initialize(float timeOut) {
    std::vector<rt::Task<>> starts;
    starts.reserve(_items.size());
    // All starts are requested before any is awaited, and each gets the full `timeOut`; the limits
    // are not added up.
    for (const auto& item : _items) starts.push_back(item->Initialize(timeOut));
    return rt::WhenAll(std::move(starts));
}

void MultiAnalyticsManager::PushScreen(std::string screenName) {
    for (const auto& item : _items) item->PushScreen(screenName);
}

bool MultiAnalyticsManager::PopScreen() {
    bool popped = false;
    // `|=` makes the call even when `popped` is already true. A short-circuiting `||` would leave
    // the entry in the later managers.
    for (const auto& item : _items) popped |= item->PopScreen();
    return popped;
}

void MultiAnalyticsManager::PushParameter(std::string key, Value value) {
    for (const auto& item : _items) item->PushParameter(key, value);
}

bool MultiAnalyticsManager::PopParameter(std::string_view key) {
    bool popped = false;
    for (const auto& item : _items) popped |= item->PopParameter(key);
    return popped;
}

void MultiAnalyticsManager::LogEventInPlace(const std::string& name, Parameters& parameters) {
    // The dictionary is shared, so earlier managers win: if the first has a global `level` of 1
    // and the second one of 2, both send 1.
    for (const auto& item : _items) item->LogEventInPlace(name, parameters);
}

void MultiAnalyticsManager::LogAdRevenue(const AdRevenue& impression) {
    for (const auto& item : _items) item->LogAdRevenue(impression);
}

void MultiAnalyticsManager::LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) {
    for (const auto& item : _items) item->LogIapRevenue(eventName, packageName, usd);
}

}  // namespace Kolbrin
