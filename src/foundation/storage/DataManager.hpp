#pragma once

#include <memory>

#include "foundation/services/Service.hpp"
#include "foundation/storage/DataStorage.hpp"

namespace Tolvane {

/// Storage as a service. There is a plain and an enciphered one; the registry answers with the enciphered one.
class DataManager : public Service, public IDataStorage {
public:
    static constexpr RegisterService kService{"DataManager"};
};

/// Forwards to the storage that it is given.
class DefaultDataManager final : public DataManager {
public:
    explicit DefaultDataManager(std::unique_ptr<IDataStorage> storage) : storage(std::move(storage)) {}

    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }

    int GetInt(std::string_view key, int defaultValue) const override { return storage->GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return storage->GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return storage->GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { storage->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { storage->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { storage->SetString(key, value); }
    bool KeepCopy(std::string_view key, std::string_view reason) override { return storage->KeepCopy(key, reason); }

private:
    std::unique_ptr<IDataStorage> storage;
};

}  // namespace Tolvane
