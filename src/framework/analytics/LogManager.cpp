/*
 * Builds each log line from the message and its place in the source, then sends it through the
 * gate to the bridge.
 */
#include "framework/analytics/LogManager.hpp"

#include "runtime/core/Log.hpp"

namespace Kolbrin {

std::string FormatLogLine(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                          int sourceLineNumber) {
    // Cuts the path after its last slash of either kind. Without a slash the search gives `npos`,
    // and adding 1 wraps to 0, which keeps the whole path. "ui/Shop.cpp", 42, "Open" and "empty"
    // give "Shop.cpp:42: Open: empty".
    const std::string_view file = sourceFilePath.substr(sourceFilePath.find_last_of("/\\") + 1);
    return fmt::format("{}:{}: {}{}{}", file, sourceLineNumber, memberName, message.empty() ? "" : ": ", message);
}

void ILogManager::Log(std::string_view message, const char* memberName, const char* sourceFilePath,
                      int sourceLineNumber) {
    Write(FormatLogLine(message, memberName, sourceFilePath, sourceLineNumber));
}

rt::Task<> BaseLogManager::Initialize(float timeOut) {
    return gate_.Initialize(timeOut, [this] { return _bridge->Initialize(); });
}

void BaseLogManager::Write(std::string line) {
    gate_.Deliver([this, line = std::move(line)] { _bridge->Log(line); });
}

void EngineLogBridge::Log(const std::string& message) { rt::log::Info("{}", message); }

}  // namespace Kolbrin
