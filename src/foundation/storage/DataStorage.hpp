#pragma once

#include <string>
#include <string_view>

namespace rt {
class Preferences;
}

namespace Tolvane {

/// Integers, floats and texts by key, kept from one run to the next.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    /// Keeps a copy of the storage as it is now beside it, because the value under `key` cannot be used. Answers
    /// whether the copy was made.
    virtual bool KeepCopy(std::string_view key, std::string_view reason) = 0;
};

/// Storage in one of the runtime's preference stores.
class PreferenceDataStorage : public IDataStorage {
public:
    explicit PreferenceDataStorage(rt::Preferences& preferences) : preferences_(preferences) {}

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool KeepCopy(std::string_view key, std::string_view reason) override;

private:
    rt::Preferences& preferences_;
};

/// The plain preference store.
class LocalDataStorage final : public PreferenceDataStorage {
public:
    LocalDataStorage();
};

/// The enciphered preference store.
class LocalEncryptedDataStorage final : public PreferenceDataStorage {
public:
    LocalEncryptedDataStorage();
};

}  // namespace Tolvane
