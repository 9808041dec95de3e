/*
 * Builds one tree of settings in layers and looks values up in it by dotted path. The constructor
 * loads the asset, then lays over it the file named in the run options or, failing that and unless
 * the run is headless, the user's own file if it exists. The typed getters go through `Find`, and
 * `Override` changes the same tree, so later lookups see the new value.
 */
#include "runtime/os/Settings.hpp"

#include <filesystem>

#include "runtime/core/Global.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/os/System.hpp"
#include "runtime/text/Strings.hpp"

namespace rt {
namespace {

// Two objects merge member by member; anything else, arrays included, is replaced whole.
// {"a":{"x":1,"y":2}} overlaid with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}.
void Overlay(Json& base, const Json& changes) {
    for (const auto& [name, value] : changes.Members()) {
        const Json* earlier = base.Find(name);
        if (earlier && earlier->IsObject() && value.IsObject()) {
            Json merged = *earlier;
            Overlay(merged, value);
            base.Set(name, std::move(merged));
        } else {
            base.Set(name, value);
        }
    }
}

}  // namespace

Settings& Settings::Current() { return Global<Settings>(); }

Settings::Settings() : values_(Json::Load("settings")) {
    const RunOptions& options = GetRunOptions();
    if (!options.settingsFile.empty()) {
        Overlay(values_, Json::LoadFile(options.settingsFile));
    } else if (!options.headless) {
        const std::string file = os::ConfigFolder() + "/settings.json";
        if (std::error_code ignored; std::filesystem::exists(file, ignored)) Overlay(values_, Json::LoadFile(file));
    }
}

const Json* Settings::Find(std::string_view path) const {
    const Json* value = &values_;
    for (const std::string& name : Split(path, '.')) {
        value = value->Find(name);
        // Null counts as missing, so a null in the user's file yields the caller's fallback, not
        // the asset's value.
        if (!value || value->IsNull()) return nullptr;
    }
    return value;
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) const {
    const Json* value = Find(path);
    return value ? value->ToText() : std::string(fallback);
}

int Settings::GetInt(std::string_view path, int fallback) const {
    const Json* value = Find(path);
    return value ? value->AsInt() : fallback;
}

float Settings::GetFloat(std::string_view path, float fallback) const {
    const Json* value = Find(path);
    return value ? value->AsFloat() : fallback;
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
    const Json* value = Find(path);
    return value ? value->AsBool() : fallback;
}

void Settings::Override(std::string_view path, Json value) {
    std::vector<std::string> names = Split(path, '.');
    // Wraps from the last name outwards: "a.b" with 5 becomes {"b":5}, then {"a":{"b":5}}, so the
    // other members of `a` survive the overlay.
    for (; !names.empty(); names.pop_back()) value = Json::Object({{names.back(), value}});
    Overlay(values_, value);
}

}  // namespace rt
