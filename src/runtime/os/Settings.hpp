#pragma once

#include <string>
#include <string_view>

#include "runtime/json/Json.hpp"

namespace rt {

/// Keys, codes and addresses of this installation: the asset "settings.json", overlaid member by member by the user's
/// own file (a run without a window takes only a file that it is given). A setting is named by its path, as in
/// "ads.sdk_key". Values may be secret: never log one.
class Settings {
public:
    /// Those of this run, read at first use. Throws a `JsonError` when a file is broken.
    static Settings& Current();

    Settings();

    /// The setting, or null.
    const Json* Find(std::string_view path) const;

    std::string GetString(std::string_view path, std::string_view fallback = {}) const;
    int GetInt(std::string_view path, int fallback = 0) const;
    float GetFloat(std::string_view path, float fallback = 0) const;
    bool GetBool(std::string_view path, bool fallback = false) const;

    /// Changes a setting for the rest of the run; no file is written.
    void Override(std::string_view path, Json value);

private:
    Json values_;
};

}  // namespace rt
