#pragma once

#include "sdk/analytics/Attribution.hpp"
#include "sdk/analytics/EventFile.hpp"

namespace sdk {

/// Attribution that never leaves the machine: it goes to "attribution.jsonl" in the data folder. Like a real service
/// it takes nothing before it has started, and does not start without a key, which it never writes down.
class LocalAttribution final : public Attribution {
public:
    EventFile file{"attribution.jsonl"};

    void Configure(const std::string& devKey, const std::string& /*appId*/) override { hasKey_ = !devKey.empty(); }
    void Start() override;
    void SetDebug(bool debug) override { debug_ = debug; }
    void SendEvent(std::string_view name, const Values& values) override;

    void StartAdRevenue() override { takesAdRevenue_ = running_; }
    void SetAdRevenueDebug(bool debug) override { adRevenueDebug_ = debug; }
    void ReportAdRevenue(std::string_view network, MediationCode mediation, double revenue, std::string_view currency,
                         const Values& additional) override;

private:
    void Write(rt::Json entry, const Values& values, bool debug);

    bool hasKey_ = false;
    bool running_ = false;
    bool takesAdRevenue_ = false;
    bool debug_ = false;
    bool adRevenueDebug_ = false;
};

}  // namespace sdk
