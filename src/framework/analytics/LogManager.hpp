/*
 * Offers logging calls that record where they were made. The public `Log` turns its arguments into
 * one finished line and hands it to the private `Write`, which a manager overrides.
 * `BaseLogManager` sends that line through a gate to its bridge, so a new destination needs only
 * another `ILogBridge`.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/BridgeGate.hpp"
#include "framework/core/ServiceLocator.hpp"

namespace Kolbrin {

/// Diagnostic lines that say where they were written.
class ILogManager : public Service {
public:
    static constexpr ServiceAttribute kService{"Kolbrin.ILogManager"};

    virtual rt::Task<> Initialize(float timeOut) = 0;

    // The built-ins are default arguments, so they are evaluated where `Log` is called and name
    // the caller. A helper that wraps `Log` must take and pass on these arguments itself, or each
    // line will name the helper.
    void Log(std::string_view message = {}, const char* memberName = __builtin_FUNCTION(),
             const char* sourceFilePath = __builtin_FILE(), int sourceLineNumber = __builtin_LINE());

private:
    virtual void Write(std::string line) = 0;
};

/// "file:line: member", and ": message" when there is one.
std::string FormatLogLine(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                          int sourceLineNumber);

class ILogBridge {
public:
    virtual ~ILogBridge() = default;
    virtual rt::Task<bool> Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
};

/// Keeps its lines until its bridge has started.
class BaseLogManager : public ILogManager {
public:
    explicit BaseLogManager(std::unique_ptr<ILogBridge> bridge) : _bridge(std::move(bridge)) {}

    rt::Task<> Initialize(float timeOut) override;

private:
    void Write(std::string line) override;

    std::unique_ptr<ILogBridge> _bridge;
    // Declared after `_bridge` and so destroyed before it: calls the gate still holds refer to the
    // bridge through this object.
    BridgeGate gate_;
};

class EngineLogBridge final : public ILogBridge {
public:
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    void Log(const std::string& message) override;
};

/// Writes to the runtime's log.
class EngineLogManager final : public BaseLogManager {
public:
    EngineLogManager() : BaseLogManager(std::make_unique<EngineLogBridge>()) {}
};

}  // namespace Kolbrin
