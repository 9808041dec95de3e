#pragma once

#include <optional>
#include <string_view>

#include "framework/core/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/tasks/Task.hpp"

namespace Kolbrin {

/// Keeps records by key.
class IDataManager : public Service {
public:
    static constexpr ServiceAttribute kService{"Kolbrin.IDataManager"};

    virtual rt::Task<> Initialize() = 0;

    /// Throws when what is stored is no `T`.
    template <typename T>
    T Get(std::string_view key, T defaultValue) const {
        const std::optional<rt::Json> stored = Read(key);
        return stored ? rt::FromJson<T>(*stored) : std::move(defaultValue);
    }

    template <typename T>
    void Set(std::string_view key, const T& value) {
        Write(key, rt::ToJson(value));
    }

private:
    virtual std::optional<rt::Json> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const rt::Json& value) = 0;
};

/// Keeps them as JSON text in the plain preference store.
class JsonDataManager final : public IDataManager {
public:
    rt::Task<> Initialize() override { return rt::CompletedTask(); }

private:
    std::optional<rt::Json> Read(std::string_view key) const override;
    void Write(std::string_view key, const rt::Json& value) override;
};

}  // namespace Kolbrin
