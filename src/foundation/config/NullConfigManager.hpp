#pragma once

#include <map>

#include "foundation/config/ConfigManager.hpp"

namespace Tolvane {

/// The configuration without a remote source: every value is the default that the start-up set.
class NullConfigManager final : public ConfigManager {
public:
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    rt::DateTime GetTimestamp() const override { return rt::DateTime::Now(); }

    void SetDefaultInt(std::string_view key, int value) override;
    void SetDefaultFloat(std::string_view key, float value) override;
    void SetDefaultString(std::string_view key, std::string value) override;
    void SetDefaultBool(std::string_view key, bool value) override;

    bool GetBool(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

    int GetIntFromKeyConfig(std::string_view keyConfig, std::string_view key) const override;
    float GetFloatFromKeyConfig(std::string_view keyConfig, std::string_view key) const override;
    std::string GetStringFromKeyConfig(std::string_view keyConfig, std::string_view key) const override;
    std::vector<int> GetIntArrayFromKeyConfig(std::string_view keyConfig, std::string_view key) const override;
    const rt::Json& GetDocument(std::string_view keyConfig) const override;

    /// A member of the default document, or null.
    const rt::Json* GetJTokenFromDefault(std::string_view keyConfig, std::string_view key) const;
    /// A member of the document in force, or null. Here that document is always the default one.
    const rt::Json* GetJTockenFromKeyConfig(std::string_view keyConfig, std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> defaultValues;
    /// Units read their switches in the middle of a battle, so each text is parsed only once.
    mutable std::map<std::string, rt::Json, std::less<>> parsed_;
};

}  // namespace Tolvane
