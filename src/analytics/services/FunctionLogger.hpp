#pragma once

#include <string_view>
#include <vector>

#include "foundation/services/Service.hpp"

namespace Tolvane {

class AnalyticsAppManager;

/// Writes lines that trace calls: "file:line: member: message".
class FunctionLogger : public Service {
public:
    static constexpr RegisterService kService{"FunctionLogger"};

    virtual void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                     int sourceLineNumber) = 0;

    /// `Log` for the place that this is called from.
    void Trace(std::string_view message = {}, const char* memberName = __builtin_FUNCTION(),
               const char* sourceFilePath = __builtin_FILE(), int sourceLineNumber = __builtin_LINE()) {
        Log(message, memberName, sourceFilePath, sourceLineNumber);
    }
};

/// Traces into the runtime's log.
class DefaultFunctionLogger final : public FunctionLogger {
public:
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
             int sourceLineNumber) override;
};

/// Traces into the analytics service's crash reports.
class CrashReportFunctionLogger final : public FunctionLogger {
public:
    explicit CrashReportFunctionLogger(AnalyticsAppManager& app);

    rt::Task<bool> Initialize() override;
    void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
             int sourceLineNumber) override;

private:
    rt::Ref<AnalyticsAppManager> app_;
};

/// Traces into several loggers, in their order.
class MultiFunctionLogger final : public FunctionLogger {
public:
    explicit MultiFunctionLogger(std::vector<rt::Ref<FunctionLogger>> loggers) : loggers_(std::move(loggers)) {}

    /// One after another, up to the first that answers false.
    rt::Task<bool> Initialize() override;
    void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
             int sourceLineNumber) override;

private:
    std::vector<rt::Ref<FunctionLogger>> loggers_;
};

}  // namespace Tolvane
