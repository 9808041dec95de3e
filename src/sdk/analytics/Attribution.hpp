#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Ref.hpp"

namespace sdk {

/// The attribution service's numbers for the ad mediation networks.
enum class MediationCode { MobileAds = 1, SecondNetwork = 2, Mediation = 3, Custom = 12 };

/// What the game needs of an install-attribution service and its ad-revenue module.
class Attribution : public rt::Object {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual void Configure(const std::string& devKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void SendEvent(std::string_view name, const Values& values) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool debug) = 0;
    virtual void ReportAdRevenue(std::string_view network, MediationCode mediation, double revenue,
                                 std::string_view currency, const Values& additional) = 0;
};

/// The service of this run.
Attribution& GetAttribution();

}  // namespace sdk
