/*
 * Formats screens, events and revenues as single log lines.
 */
#include "framework/analytics/EngineAnalyticsManager.hpp"

#include "runtime/core/Log.hpp"

namespace Kolbrin {

void EngineAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
    rt::log::Info("screen={}", name.value_or(""));
}

void EngineAnalyticsBridge::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string line = "[" + name + "]";
    // An event "end" with `level` 3 and `won` true gives "[end] [level=3] [won=true]". A parameter
    // without a value leaves nothing after its equals sign.
    for (const auto& [key, value] : parameters) line += fmt::format(" [{}={}]", key, ToText(value));
    // The line is an argument and not the format string, so braces in a name or value are printed
    // as they are.
    rt::log::Info("{}", line);
}

void EngineAnalyticsBridge::LogAdRevenue(const AdRevenue& impression, const Parameters&) {
    rt::log::Info("[network={}] revenue={} format={}", impression.monetizationNetwork, impression.revenue,
                  rt::EnumName(impression.format));
}

void EngineAnalyticsBridge::LogIapRevenue(const std::string& eventName, const std::string&, double usd) {
    rt::log::Info("[eventName={}] revenue={}", eventName, usd);
}

}  // namespace Kolbrin
