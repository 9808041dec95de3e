/*
 * Completes events with the global parameters and the current screen, and passes them through a
 * gate to the bridge. Both are read when a call is made, not when the gate lets it through, so a
 * late delivery still describes the moment of the call.
 */
#include "framework/analytics/BaseAnalyticsManager.hpp"

namespace Kolbrin {

rt::Task<> BaseAnalyticsManager::Initialize(float timeOut) {
    return gate_.Initialize(timeOut, [this] { return _bridge->Initialize(); });
}

void BaseAnalyticsManager::PushScreen(std::string screenName) {
    _screens.push_back(std::move(screenName));
    ReportScreen();
}

bool BaseAnalyticsManager::PopScreen() {
    if (_screens.empty()) return false;
    // After pushing "Menu" and "Shop", one pop reports "Menu" again and the next reports no
    // screen. A further pop returns false and reports nothing.
    _screens.pop_back();
    ReportScreen();
    return true;
}

void BaseAnalyticsManager::ReportScreen() {
    const auto screen = _screens.empty() ? std::nullopt : std::optional(_screens.back());
    gate_.Deliver([this, screen] { _bridge->LogScreen(screen); });
}

void BaseAnalyticsManager::LogEventInPlace(const std::string& name, Parameters& parameters) {
    for (const auto& [key, value] : _parameters) parameters.SetIfAbsent(key, value);
    // The event's own value comes first, then a global parameter, then the screen. A global
    // parameter named `screen` therefore hides the current screen's name.
    if (!_screens.empty()) parameters.SetIfAbsent("screen", _screens.back());
    gate_.Deliver([this, name, parameters] { _bridge->LogEvent(name, parameters); });
}

void BaseAnalyticsManager::LogAdRevenue(const AdRevenue& impression) {
    // The extras are the global parameters alone; the current screen is not among them.
    gate_.Deliver([this, impression, extra = _parameters] { _bridge->LogAdRevenue(impression, extra); });
}

void BaseAnalyticsManager::LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) {
    _bridge->LogIapRevenue(eventName, packageName, usd);
}

}  // namespace Kolbrin
