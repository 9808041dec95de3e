/*
 * Passes screens, events and ad impressions on to the analytics SDK. The start is one dependency
 * check whose task is shared by all who ask for it. Screens and impressions are first turned into
 * ordinary events, so `LogEvent` is the one place that converts values and calls the SDK's
 * logging.
 */
#include "framework/analytics/AnalyticsSdkBridge.hpp"

#include "framework/analytics/BaseAnalyticsManager.hpp"
#include "framework/analytics/SdkValues.hpp"
#include "runtime/core/Global.hpp"

namespace Kolbrin {
namespace {

struct DependencyCheck {
    rt::Task<bool> _initializer;
};

rt::Task<bool> CheckDependencies() {
    try {
        // An exception derived from `std::exception` becomes a plain false, the same answer as a
        // status other than `Available`, so a caller has one failure case to handle.
        co_return co_await sdk::GetAnalytics().CheckDependencies() == sdk::DependencyStatus::Available;
    } catch (const std::exception&) {
        co_return false;
    }
}

std::string PlatformOf(AdNetwork network) {
    if (network == AdNetwork::Mediation) return "Mediation";
    if (network == AdNetwork::SecondNetwork) return "SecondNetwork";
    return "Others";
}

}  // namespace

rt::Task<bool> AnalyticsSdkInitializer::Initialize() {
    rt::Task<bool>& check = rt::Global<DependencyCheck>()._initializer;
    // The task is stored before it has finished, so a second caller joins the running check
    // instead of starting another. A result of false is kept in the same way.
    if (!check.IsValid()) check = CheckDependencies();
    return check;
}

void AnalyticsSdkBridge::LogScreen(const std::optional<std::string>& name) {
    Parameters parameters;
    // Without a name the event goes out with no parameters. With one it has exactly one, and so
    // takes the single-value path of `LogEvent`.
    if (name) parameters.Set(sdk::Analytics::kScreenName, *name);
    LogEvent(sdk::Analytics::kScreenView, parameters);
}

void AnalyticsSdkBridge::LogEvent(const std::string& name, const Parameters& parameters) {
    // One parameter uses the SDK's overload for a single key and value, with its own conversion;
    // none or several go as a list. The count is taken first because `begin()` of an empty
    // dictionary must not be dereferenced.
    if (std::distance(parameters.begin(), parameters.end()) == 1) {
        const auto& [key, value] = *parameters.begin();
        return sdk::GetAnalytics().LogEvent(name, key, ToSdkSingleValue(value));
    }
    std::vector<sdk::Analytics::Parameter> converted;
    for (const auto& [key, value] : parameters) converted.push_back({key, ToSdkValue(value)});
    sdk::GetAnalytics().LogEvent(name, converted);
}

void AnalyticsSdkBridge::LogAdRevenue(const AdRevenue& impression, const Parameters&) {
    if (impression.mediationNetwork == AdNetwork::MobileAds) return;  // It reports its own impressions.
    LogEvent("ad_impression", {{"ad_platform", PlatformOf(impression.mediationNetwork)},
                               {"ad_source", impression.monetizationNetwork},
                               {"ad_unit", impression.adUnit},
                               {"ad_format", ToSdkText(impression.format)},
                               {"value", impression.revenue},
                               {"currency", impression.currencyCode}});
}

std::shared_ptr<IAnalyticsManager> AnalyticsSdkManager::Builder::Build() const {
    return std::make_shared<BaseAnalyticsManager>(std::make_unique<AnalyticsSdkBridge>());
}

}  // namespace Kolbrin
