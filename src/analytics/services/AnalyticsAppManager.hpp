#pragma once

#include <string_view>

#include "foundation/services/Service.hpp"

namespace Tolvane {

/// Starts the analytics SDK for the services that use it directly, and keeps its crash-report log.
class AnalyticsAppManager final : public Service {
public:
    static constexpr RegisterService kService{"AnalyticsAppManager"};

    rt::Task<bool> Initialize() override;

    /// Dropped unless the SDK has started.
    void LogCrashReport(std::string_view message) const;

private:
    rt::Task<bool> CheckDependencies();

    bool initialized = false;
    rt::Task<bool> initializationTask;
};

}  // namespace Tolvane
