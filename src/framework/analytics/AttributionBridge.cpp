/*
 * Configures and starts the attribution SDK, then sends it events and revenues with every
 * parameter turned into text. Purchases are sent as events with a fixed set of keys, while ad
 * revenue has its own SDK call, which takes the amount as a number and the details as texts. The
 * builder wraps the bridge in a `BaseAnalyticsManager`, which supplies the extra parameters that
 * arrive here.
 */
#include "framework/analytics/AttributionBridge.hpp"

#include <stdexcept>

#include "framework/analytics/BaseAnalyticsManager.hpp"
#include "framework/analytics/SdkValues.hpp"
#include "sdk/analytics/Attribution.hpp"

namespace Kolbrin {
namespace {

sdk::Attribution::Values ToTexts(const Parameters& parameters) {
    sdk::Attribution::Values texts;
    for (const auto& [key, value] : parameters) texts.emplace_back(key, ToSdkText(value));
    return texts;
}

// Three networks have a code of their own; the others, such as `EngineAds`, are all reported as
// `Custom`.
sdk::MediationCode CodeOf(AdNetwork network) {
    switch (network) {
        case AdNetwork::MobileAds:
            return sdk::MediationCode::MobileAds;
        case AdNetwork::SecondNetwork:
            return sdk::MediationCode::SecondNetwork;
        case AdNetwork::Mediation:
            return sdk::MediationCode::Mediation;
        default:
            return sdk::MediationCode::Custom;
    }
}

}  // namespace

rt::Task<bool> AttributionBridge::Initialize() {
    sdk::Attribution& attribution = sdk::GetAttribution();
    attribution.Configure(_devKey, _appId);
    attribution.Start();
    attribution.SetDebug(_isDebug);
    attribution.StartAdRevenue();
    attribution.SetAdRevenueDebug(_isDebug);
    // Nothing is awaited: the start counts as successful as soon as the calls above have returned.
    return rt::CompletedTask(true);
}

void AttributionBridge::LogEvent(const std::string& name, const Parameters& parameters) {
    sdk::GetAttribution().SendEvent(name, ToTexts(parameters));
}

void AttributionBridge::LogAdRevenue(const AdRevenue& impression, const Parameters& extraParameters) {
    Parameters additional{{"ad_type", ToSdkText(impression.format)}, {"ad_unit", impression.adUnit}};
    // The impression's own entries go in first and win. Extras of `ad_unit` = "x" and `level` = 3
    // add only `level`, and the real ad unit stays.
    for (const auto& [key, value] : extraParameters) additional.SetIfAbsent(key, value);
    sdk::GetAttribution().ReportAdRevenue(impression.monetizationNetwork, CodeOf(impression.mediationNetwork),
                                          impression.revenue, impression.currencyCode, ToTexts(additional));
}

void AttributionBridge::LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) {
    LogEvent(eventName, {{"attr_currency", "USD"},
                         {"attr_revenue", usd},
                         {"attr_quantity", 1},
                         {"attr_content_type", "iap_product"},
                         {"attr_content_id", packageName}});
}

std::shared_ptr<IAnalyticsManager> AttributionManager::Builder::Build() const {
    // Checked before the dereference below. Only an unset key is refused; one that is set is
    // passed on whatever its text.
    if (!DevKey) throw std::invalid_argument("DevKey is null");
    return std::make_shared<BaseAnalyticsManager>(std::make_unique<AttributionBridge>(*DevKey, AppId, IsDebug));
}

}  // namespace Kolbrin
