#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/tasks/Task.hpp"
#include "runtime/text/EnumNames.hpp"
#include "runtime/text/TimeSpan.hpp"

namespace sdk {

enum class DependencyStatus { Available, Missing, Outdated };

rt::NameList NamesOf(DependencyStatus);

/// What the game needs of an analytics service.
class Analytics : public rt::Object {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using SingleValue = std::variant<std::int32_t, std::int64_t, double, std::string>;

    struct Parameter {
        std::string key;
        Value value;
    };

    /// The event that says which screen is showing, and its parameter.
    static constexpr char kScreenView[] = "screen_shown";
    static constexpr char kScreenName[] = "screen_name";

    /// Checks what the service needs of the device, and mends what it can.
    virtual rt::Task<DependencyStatus> CheckDependencies() = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// After this long without an event, the next one begins a new visit.
    virtual void SetSessionTimeout(rt::TimeSpan timeout) = 0;

    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void LogEvent(std::string_view name, const std::string& key, const SingleValue& value) = 0;
    virtual void AddToCrashReport(std::string_view message) = 0;
};

/// The service of this run.
Analytics& GetAnalytics();

}  // namespace sdk
