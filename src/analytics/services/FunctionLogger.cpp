/*
 * Sends call traces to the runtime's log, to crash reports or to several loggers at once. The
 * first two build their line with the same formatter, so a trace reads alike in both.
 */
#include "analytics/services/FunctionLogger.hpp"

#include "analytics/services/AnalyticsAppManager.hpp"
#include "framework/analytics/LogManager.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {

void DefaultFunctionLogger::Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                                int sourceLineNumber) {
    // The line goes in as an argument, so braces in a message are not read as placeholders.
    rt::log::Info("{}", Kolbrin::FormatLogLine(message, memberName, sourceFilePath, sourceLineNumber));
}

CrashReportFunctionLogger::CrashReportFunctionLogger(AnalyticsAppManager& app) : app_(app) {}

rt::Task<bool> CrashReportFunctionLogger::Initialize() { return app_->Initialize(); }

void CrashReportFunctionLogger::Log(std::string_view message, std::string_view memberName,
                                    std::string_view sourceFilePath, int sourceLineNumber) {
    app_->LogCrashReport(Kolbrin::FormatLogLine(message, memberName, sourceFilePath, sourceLineNumber));
}

rt::Task<bool> MultiFunctionLogger::Initialize() {
    for (const auto& logger : loggers_) {
        // A false answer leaves the loggers after it unstarted, yet Log below still calls them
        // all. An empty list answers true.
        if (!co_await logger->Initialize()) co_return false;
    }
    co_return true;
}

void MultiFunctionLogger::Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                              int sourceLineNumber) {
    for (const auto& logger : loggers_) logger->Log(message, memberName, sourceFilePath, sourceLineNumber);
}

}  // namespace Tolvane
