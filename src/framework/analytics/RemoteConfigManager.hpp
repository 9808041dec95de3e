/*
 * Gives typed access to configuration values that can be read before their source is ready. The
 * manager and its bridges share the same getters, and the manager chooses a bridge anew for each
 * read. Unlike a log line, a read cannot be held back until the start, because its caller needs a
 * value at once; this is why there is a second bridge.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/analytics/Parameters.hpp"
#include "framework/core/BridgeGate.hpp"
#include "framework/core/ServiceLocator.hpp"

namespace Kolbrin {

/// Typed values by key.
class IConfigValues {
public:
    virtual ~IConfigValues() = default;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

class IRemoteConfigManager : public Service, public IConfigValues {
public:
    static constexpr ServiceAttribute kService{"Kolbrin.IRemoteConfigManager"};

    virtual rt::Task<> Initialize(float timeOut) = 0;
};

class IRemoteConfigBridge : public IConfigValues {
public:
    virtual rt::Task<bool> Initialize() = 0;
};

/// Answers from its bridge once that has started, and from the fallback until then.
class BaseRemoteConfigManager final : public IRemoteConfigManager {
public:
    BaseRemoteConfigManager(std::shared_ptr<IRemoteConfigBridge> bridge,
                            std::shared_ptr<IRemoteConfigBridge> fallbackBridge)
        : _bridge(std::move(bridge)), _fallbackBridge(std::move(fallbackBridge)) {}

    // Starts the main bridge only. A separate fallback must be able to answer without having been
    // initialized.
    rt::Task<> Initialize(float timeOut) override;
    bool GetBool(const std::string& key) const override { return Current().GetBool(key); }
    std::int64_t GetLong(const std::string& key) const override { return Current().GetLong(key); }
    double GetDouble(const std::string& key) const override { return Current().GetDouble(key); }
    std::string GetString(const std::string& key) const override { return Current().GetString(key); }

private:
    // The gate is asked on each read, so two reads of one key can differ if the gate opens between
    // them. Code that needs one consistent value should read it once and keep it.
    const IRemoteConfigBridge& Current() const { return gate_.IsOpen() ? *_bridge : *_fallbackBridge; }

    // Shared pointers allow the same object to be passed for both roles, as
    // `LocalRemoteConfigManager` does.
    std::shared_ptr<IRemoteConfigBridge> _bridge;
    std::shared_ptr<IRemoteConfigBridge> _fallbackBridge;
    BridgeGate gate_;
};

/// Answers from fixed defaults. An unknown key is `out_of_range`; a value of another type is `invalid_argument`.
class LocalRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    explicit LocalRemoteConfigBridge(Parameters defaults) : defaults_(std::move(defaults)) {}

    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    bool GetBool(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    Parameters defaults_;
};

struct LocalRemoteConfigManager {
    struct Builder {
        Parameters Defaults;

        // The defaults are copied into the bridge, so later changes to the builder do not reach a
        // manager already built.
        std::unique_ptr<IRemoteConfigManager> Build() const;
    };
};

}  // namespace Kolbrin
