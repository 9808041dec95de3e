/*
 * Describes a paid ad impression in terms that do not depend on any one SDK, so that each
 * analytics bridge can translate the same record into its own.
 */
#pragma once

#include <string>

#include "runtime/text/EnumNames.hpp"

namespace Kolbrin {

enum class AdFormat { Banner, Rect, AppOpen, Interstitial, RewardedInterstitial, Rewarded };

inline rt::NameList NamesOf(AdFormat) {
    // The names stand in the order of the `AdFormat` members: `AppOpen` has the value 2 and the
    // third name. A new format needs its name at the same place. The array is static, so it
    // outlives the call.
    static constexpr std::string_view kNames[] = {"Banner",  "Rect", "AppOpen", "Interstitial", "RewardedInterstitial",
                                                  "Rewarded"};
    return kNames;
}

enum class AdNetwork {
    Partner0,
    MobileAds,
    Mediation,
    Partner3,
    SecondNetwork,
    Partner5,
    Partner6,
    Partner7,
    Partner8,
    Partner9,
    Partner10,
    EngineAds,
    Partner12,
};

/// What one paid impression earned.
struct AdRevenue {
    AdNetwork mediationNetwork;
    std::string monetizationNetwork;
    double revenue;
    std::string currencyCode;
    AdFormat format;
    std::string adUnit;
};

}  // namespace Kolbrin
