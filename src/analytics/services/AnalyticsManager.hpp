/*
 * Sets the interface through which the game reports events with parameters and conversions by name
 * alone, with a silent implementation beside it.
 */
#pragma once

#include <string_view>

#include "analytics/events/AnalyticParameter.hpp"
#include "foundation/services/Service.hpp"

namespace Tolvane {

/// Sends the game's events and conversions to whoever collects them.
class AnalyticsManager : public Service {
public:
    static constexpr RegisterService kService{"AnalyticsManager"};

    virtual void TrackEvent(std::string_view action, const AnalyticParameters& parameters, bool trackIAP) = 0;
    virtual void TrackConversion(std::string_view eventName) = 0;
};

/// Sends nothing.
class NullAnalyticsManager final : public AnalyticsManager {
public:
    // Answers true, so code that waits for analytics to start carries on as usual.
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    void TrackEvent(std::string_view, const AnalyticParameters&, bool) override {}
    void TrackConversion(std::string_view) override {}
};

}  // namespace Tolvane
