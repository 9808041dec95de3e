/*
 * Turns events into JSON entries for `file`, and answers the dependency check as `conduct` says.
 * Both forms of LogEvent build an object of parameters for Write, which drops it while collection
 * is off and otherwise adds the start of the current visit. Crash report messages skip Write, so
 * they are kept even with collection off.
 */
#include "sdk/analytics/LocalAnalytics.hpp"

#include "runtime/core/Global.hpp"
#include "runtime/tasks/Waits.hpp"

namespace sdk {
namespace {

template <class Variant>
rt::Json ToJson(const Variant& value) {
    return std::visit([](const auto& held) { return rt::Json(held); }, value);
}

}  // namespace

rt::NameList NamesOf(DependencyStatus) {
    static constexpr std::string_view kNames[] = {"Available", "Missing", "Outdated"};
    return kNames;
}

Analytics& GetAnalytics() { return rt::Global<LocalAnalytics>(); }

rt::Task<DependencyStatus> LocalAnalytics::CheckDependencies() {
    const rt::TaskSource<DependencyStatus> check;
    // `Stall` matches none of the branches, so the task is never completed.
    const auto answer = [check, reply = conduct.check] {
        if (reply == Reply::Succeed) check.SetResult(DependencyStatus::Available);
        if (reply == Reply::Fail) check.SetResult(DependencyStatus::Missing);
        if (reply == Reply::Throw) check.SetFault(std::make_exception_ptr(std::runtime_error("The check broke down")));
    };
    rt::Deliver({*this, answer}, conduct.latency);
    return check.GetTask();
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    rt::Json members = rt::Json::Object();
    for (const auto& [key, value] : parameters) members.Set(key, ToJson(value));
    Write(name, std::move(members));
}

void LocalAnalytics::LogEvent(std::string_view name, const std::string& key, const SingleValue& value) {
    Write(name, rt::Json::Object({{key, ToJson(value)}}));
}

void LocalAnalytics::Write(std::string_view name, rt::Json parameters) {
    if (!collecting_) return;
    const rt::DateTime now = rt::DateTime::Now();
    // `lastEvent_` moves with each event written, so the timeout measures the gap between events
    // and not the length of the visit. With one hour, events at 10:00, 10:50 and 11:40 share a
    // visit, and one at 12:50 begins another.
    if (now - std::exchange(lastEvent_, now) > visitTimeout_) visitStart_ = now;
    file.Append(rt::Json::Object(
        {{"event", name}, {"parameters", std::move(parameters)}, {"visit", visitStart_.ToUnixMilliseconds()}}));
}

void LocalAnalytics::AddToCrashReport(std::string_view message) {
    file.Append(rt::Json::Object({{"crash_report", message}}));
}

}  // namespace sdk
