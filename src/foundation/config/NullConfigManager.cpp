/*
 * Keeps every value as text and converts it when it is read. The setters all end in
 * SetDefaultString; getters of a whole value parse the text on each call, while getters of a
 * member go through GetDocument, which parses a document once and keeps the result.
 */
#include "foundation/config/NullConfigManager.hpp"

#include "runtime/json/JsonRecord.hpp"
#include "runtime/text/Format.hpp"

namespace Tolvane {
namespace {

template <class T>
T Require(const std::optional<T>& value, std::string_view key, std::string_view kind) {
    // Names the key in the error, since the parse functions see only the text.
    if (!value) throw std::runtime_error(rt::Format("The configuration \"{0}\" is not {1}", key, kind));
    return *value;
}

}  // namespace

void NullConfigManager::SetDefaultInt(std::string_view key, int value) {
    SetDefaultString(key, rt::FormatValue(value));
}

void NullConfigManager::SetDefaultFloat(std::string_view key, float value) {
    SetDefaultString(key, rt::FormatValue(value));
}

void NullConfigManager::SetDefaultString(std::string_view key, std::string value) {
    defaultValues[std::string(key)] = std::move(value);
    // Drops the outdated parse, so the next GetDocument reads the new text. References handed out
    // for this key end here.
    parsed_.erase(std::string(key));
}

void NullConfigManager::SetDefaultBool(std::string_view key, bool value) {
    SetDefaultString(key, rt::FormatValue(value));
}

bool NullConfigManager::GetBool(std::string_view key) const {
    return Require(rt::ParseBool(GetString(key)), key, "True or False");
}

int NullConfigManager::GetInt(std::string_view key) const {
    return Require(rt::ParseInt(GetString(key)), key, "an integer");
}

float NullConfigManager::GetFloat(std::string_view key) const {
    return Require(rt::ParseFloat(GetString(key)), key, "a number");
}

std::string NullConfigManager::GetString(std::string_view key) const {
    const auto found = defaultValues.find(key);
    return found == defaultValues.end() ? std::string() : found->second;
}

int NullConfigManager::GetIntFromKeyConfig(std::string_view keyConfig, std::string_view key) const {
    return GetDocument(keyConfig)[key].AsInt();
}

float NullConfigManager::GetFloatFromKeyConfig(std::string_view keyConfig, std::string_view key) const {
    return GetDocument(keyConfig)[key].AsFloat();
}

std::string NullConfigManager::GetStringFromKeyConfig(std::string_view keyConfig, std::string_view key) const {
    // Goes through a pointer, so that an absent member can become an empty text instead of an
    // error.
    const rt::Json* member = GetJTockenFromKeyConfig(keyConfig, key);
    return member ? member->ToText() : std::string();
}

std::vector<int> NullConfigManager::GetIntArrayFromKeyConfig(std::string_view keyConfig, std::string_view key) const {
    return rt::FromJson<std::vector<int>>(GetDocument(keyConfig)[key]);
}

const rt::Json& NullConfigManager::GetDocument(std::string_view keyConfig) const {
    if (const auto found = parsed_.find(keyConfig); found != parsed_.end()) return found->second;

    const std::string source = rt::Format("configuration \"{0}\"", keyConfig);
    // GetString answers an absent key with an empty text, so without this test a missing document
    // would be reported as malformed JSON.
    if (!defaultValues.contains(keyConfig)) throw rt::JsonError(source + ": there is no such document");
    // Parsing comes before the insertion, so a malformed document leaves nothing behind and fails
    // again on the next call. Later insertions do not move map elements, which keeps returned
    // references good.
    return parsed_.emplace(keyConfig, rt::Json::Parse(GetString(keyConfig), source)).first->second;
}

const rt::Json* NullConfigManager::GetJTokenFromDefault(std::string_view keyConfig, std::string_view key) const {
    return GetDocument(keyConfig).Find(key);
}

const rt::Json* NullConfigManager::GetJTockenFromKeyConfig(std::string_view keyConfig, std::string_view key) const {
    return GetJTokenFromDefault(keyConfig, key);
}

}  // namespace Tolvane
