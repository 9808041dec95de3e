/*
 * Writes events and ad revenue to `file`, each behind a switch of its own. The order of calls
 * matters: Configure notes whether there is a key, Start copies that to `running_`, and
 * StartAdRevenue copies `running_` to `takesAdRevenue_`. A step taken too early leaves its switch
 * off until it is repeated.
 */
#include "sdk/analytics/LocalAttribution.hpp"

#include "runtime/core/Global.hpp"
#include "runtime/core/Log.hpp"

namespace sdk {

Attribution& GetAttribution() { return rt::Global<LocalAttribution>(); }

void LocalAttribution::Start() {
    running_ = hasKey_;
    if (!running_) rt::log::Warning("[Attribution] Not started: the developer key is empty");
}

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
    if (running_) Write(rt::Json::Object({{"event", name}}), values, debug_);
}

void LocalAttribution::ReportAdRevenue(std::string_view network, MediationCode mediation, double revenue,
                                       std::string_view currency, const Values& additional) {
    // Depends on StartAdRevenue alone; a successful Start does not open this path by itself.
    if (!takesAdRevenue_) return;
    Write(rt::Json::Object({{"event", "ad_revenue"},
                            {"network", network},
                            {"mediation", static_cast<int>(mediation)},
                            {"revenue", revenue},
                            {"currency", currency}}),
          additional, adRevenueDebug_);
}

void LocalAttribution::Write(rt::Json entry, const Values& values, bool debug) {
    // "parameters" is written even without values, as an empty object, so each line has the same
    // shape.
    rt::Json parameters = rt::Json::Object();
    for (const auto& [key, value] : values) parameters.Set(key, value);
    entry.Set("parameters", std::move(parameters));
    if (debug) rt::log::Info("[Attribution] {}", entry.Dump());
    file.Append(std::move(entry));
}

}  // namespace sdk
