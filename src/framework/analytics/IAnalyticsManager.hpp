#pragma once

#include <optional>
#include <string>

#include "framework/analytics/AdRevenue.hpp"
#include "framework/analytics/Parameters.hpp"
#include "framework/core/ServiceLocator.hpp"
#include "runtime/tasks/Task.hpp"

namespace Kolbrin {

/// One member of an event object that is sent as a parameter, under `Name` if it has one.
struct AnalyticsParameterAttribute {
    std::string member;
    Value value;
    std::optional<std::string> Name;
};

/// An event as an object.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string GetName() const = 0;
    virtual std::vector<AnalyticsParameterAttribute> GetParameters() const = 0;
};

/// Takes events, screens and revenues, whether or not what lies behind it has started yet.
class IAnalyticsManager : public Service {
public:
    static constexpr ServiceAttribute kService{"Kolbrin.IAnalyticsManager"};

    /// Finishes when started or after `timeOut` seconds; the start goes on either way.
    virtual rt::Task<> Initialize(float timeOut) = 0;

    virtual void PushScreen(std::string screenName) = 0;
    virtual bool PopScreen() = 0;

    /// A parameter for every event that does not bring its own under that key.
    virtual void PushParameter(std::string key, Value value) = 0;
    virtual bool PopParameter(std::string_view key) = 0;

    void LogEvent(const std::string& name, Parameters parameters) { LogEventInPlace(name, parameters); }
    void LogEvent(const std::string& name) { LogEvent(name, {}); }
    /// Adds to `parameters` what this manager adds to every event, then sends it. A fan-out hands this one
    /// dictionary to each of its managers in turn, so a later one receives it as the earlier ones completed it.
    virtual void LogEventInPlace(const std::string& name, Parameters& parameters) = 0;
    void LogEvent(const IAnalyticsEvent& analyticsEvent) {
        Parameters parameters;
        for (const auto& [member, value, name] : analyticsEvent.GetParameters()) {
            parameters.Set(name.value_or(member), value);
        }
        LogEventInPlace(analyticsEvent.GetName(), parameters);
    }

    virtual void LogAdRevenue(const AdRevenue& impression) = 0;
    virtual void LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) = 0;
};

/// Talks to one outside facility for a `BaseAnalyticsManager`.
class IAnalyticsBridge {
public:
    virtual ~IAnalyticsBridge() = default;

    /// Yields whether the facility can be used.
    virtual rt::Task<bool> Initialize() = 0;
    /// Empty when the last screen has closed.
    virtual void LogScreen(const std::optional<std::string>& name) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& impression, const Parameters& extraParameters) = 0;
    virtual void LogIapRevenue(const std::string& eventName, const std::string& packageName, double usd) = 0;
};

}  // namespace Kolbrin
