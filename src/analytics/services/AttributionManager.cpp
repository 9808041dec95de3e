/*
 * Configures and starts the attribution SDK once, then forwards events to it with their parameters
 * as text. Conversions pass through a fixed list first, and a name outside it is dropped without a
 * log line.
 */
#include "analytics/services/AttributionManager.hpp"

#include <algorithm>

#include "runtime/os/Settings.hpp"
#include "sdk/analytics/Attribution.hpp"

namespace Tolvane {
namespace {

// Holds finished names, with the numbers already filled in. "conversion_pvp_5_times" is sent,
// while "conversion_pvp_3_times" is not. A new milestone has to be added here in its final
// spelling.
constexpr std::string_view _trackEvents[] = {
    "conversion_10_min_time_spend",
    "conversion_15_min_time_spend",
    "conversion_20_min_time_spend",
    "conversion_buy_booster_by_ad",
    "conversion_buy_booster_by_gems",
    "conversion_buy_first_booster",
    "conversion_complete_level_1",
    "conversion_complete_level_10",
    "conversion_complete_level_5",
    "conversion_complete_lv_1",
    "conversion_complete_lv_10",
    "conversion_create_pvp_room",
    "conversion_gift_from_subcription_guest",
    "conversion_hourly_gift_with_ad",
    "conversion_pvp_1_times",
    "conversion_pvp_5_times",
    "first_open",
    "in_app_purchase",
    "conversion_connect_social",
    "conversion_receive_hourly_gift",
    "conversion_used_boosters",
    "conversion_iap_fail",
    "conversion_upgrade_character",
    "conversion_buy_booster_fail",
    "retention_D1",
    "retention_D3",
    "retention_D5",
    "retention_D10",
    "conversion_subscription_fail",
    "conversion_used_subscription",
    "conversion_use_support_match",
};

}  // namespace

std::optional<std::string> FindAttributionDevKey() {
    const rt::Json* key = rt::Settings::Current().Find("attribution.dev_key");
    // A missing setting and an explicit null both count as no key.
    if (!key || key->IsNull()) return std::nullopt;
    return key->AsString();
}

rt::Task<bool> AttributionManager::Initialize() {
    return _initializationTask.Once([this] {
        // The key must be set before the SDK starts, and the flag comes last so that conversions
        // wait for both steps.
        sdk::GetAttribution().Configure(FindAttributionDevKey().value_or(""), "");
        sdk::GetAttribution().Start();
        _initialized = true;
    });
}

void AttributionManager::TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool) {
    sdk::Attribution::Values values;
    for (const auto& [key, value] : parameters) values.emplace_back(key, value.ToText());
    sdk::GetAttribution().SendEvent(action, values);
}

void AttributionManager::TrackConversion(std::string_view eventName) {
    // Compares whole names and respects case.
    if (_initialized && std::ranges::count(_trackEvents, eventName) > 0) sdk::GetAttribution().SendEvent(eventName, {});
}

}  // namespace Tolvane
