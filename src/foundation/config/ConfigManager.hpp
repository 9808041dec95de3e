#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/ConfigKey.hpp"
#include "foundation/services/Service.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/text/DateTime.hpp"

namespace Tolvane {

/// The balance data and switches: one JSON document, held as text, under each `ConfigKey`.
class ConfigManager : public Service {
public:
    static constexpr RegisterService kService{"ConfigManager"};

    virtual rt::DateTime GetTimestamp() const = 0;

    virtual void SetDefaultInt(std::string_view key, int value) = 0;
    virtual void SetDefaultFloat(std::string_view key, float value) = 0;
    virtual void SetDefaultString(std::string_view key, std::string value) = 0;
    virtual void SetDefaultBool(std::string_view key, bool value) = 0;

    // The whole value of a key. An absent one is "" as text; otherwise it throws, as does one of another kind.
    virtual bool GetBool(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;

    // One member of a document. An absent member is "" as text; otherwise it throws, as does an absent document.
    virtual int GetIntFromKeyConfig(std::string_view keyConfig, std::string_view key) const = 0;
    virtual float GetFloatFromKeyConfig(std::string_view keyConfig, std::string_view key) const = 0;
    virtual std::string GetStringFromKeyConfig(std::string_view keyConfig, std::string_view key) const = 0;
    virtual std::vector<int> GetIntArrayFromKeyConfig(std::string_view keyConfig, std::string_view key) const = 0;

    /// The parsed document, whose errors name the key. It stays valid until that key is set again.
    virtual const rt::Json& GetDocument(std::string_view keyConfig) const = 0;

    /// Whether an on/off member is 1.
    bool IsOn(std::string_view keyConfig, std::string_view key) const {
        return GetIntFromKeyConfig(keyConfig, key) == 1;
    }
};

}  // namespace Tolvane
