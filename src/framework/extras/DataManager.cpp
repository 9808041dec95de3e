/*
 * Keeps each record as JSON text under its key; an empty text counts as nothing stored, so `Get`
 * answers its default instead of parsing.
 */
#include "framework/extras/DataManager.hpp"

#include "runtime/storage/Preferences.hpp"

namespace Kolbrin {

std::optional<rt::Json> JsonDataManager::Read(std::string_view key) const {
    const std::string text = rt::Preferences::Plain().GetString(key);
    if (text.empty()) return std::nullopt;
    return rt::Json::Parse(text, key);
}

void JsonDataManager::Write(std::string_view key, const rt::Json& value) {
    rt::Preferences::Plain().SetString(key, value.Dump());
}

}  // namespace Kolbrin
