#pragma once

#include "runtime/text/DateTime.hpp"
#include "sdk/analytics/Analytics.hpp"
#include "sdk/analytics/EventFile.hpp"

namespace sdk {

/// Analytics that never leave the machine: they go to "analytics.jsonl" in the data folder.
class LocalAnalytics final : public Analytics {
public:
    enum class Reply { Succeed, Fail, Throw, Stall };

    /// How it answers the dependency check. Tests change this.
    struct Conduct {
        Reply check = Reply::Succeed;
        float latency = 0;
    };

    Conduct conduct;
    EventFile file{"analytics.jsonl"};

    rt::Task<DependencyStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetSessionTimeout(rt::TimeSpan timeout) override { visitTimeout_ = timeout; }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void LogEvent(std::string_view name, const std::string& key, const SingleValue& value) override;
    void AddToCrashReport(std::string_view message) override;

private:
    void Write(std::string_view name, rt::Json parameters);

    bool collecting_ = true;
    rt::TimeSpan visitTimeout_ = rt::TimeSpan::FromHours(1);
    rt::DateTime lastEvent_;
    rt::DateTime visitStart_;
};

}  // namespace sdk
