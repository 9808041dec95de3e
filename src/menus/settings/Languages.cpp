/*
 * Looks up the game's languages in the table kAll and keeps the player's choice in the
 * preferences. Lookups of position and name share one search that throws for an unknown code,
 * whereas a saved code that is unknown falls back to English. FlagOf and Save take the code as it
 * is given, without a search.
 */
#include "menus/settings/Languages.hpp"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Log.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane::Languages {
namespace {

constexpr std::string_view kPreference = "langue";

const Language& Get(std::string_view code) {
    const auto found = std::ranges::find(kAll, code, &Language::code);
    if (found == kAll.end()) throw std::out_of_range("Unknown language: " + std::string(code));
    return *found;
}

}  // namespace

// Subtracts addresses, so Get must return a reference into kAll and not a copy. "en" gives 0 and
// "ru" gives 2.
int IndexOf(std::string_view code) { return static_cast<int>(&Get(code) - kAll.data()); }

std::string NameOf(std::string_view code) { return std::string(Get(code).name); }

rt::Picture FlagOf(std::string_view code) { return "Textures/Multilingual/" + std::string(code) + "_flag"; }

std::string GetSaved() {
    constexpr std::string_view kDefault = "en";
    std::string code = rt::Preferences::Plain().GetString(kPreference, kDefault);
    if (std::ranges::find(kAll, code, &Language::code) != kAll.end()) return code;
    // Only a damaged save, or one of a later version with more languages, holds another.
    rt::log::Warning("The saved language \"{}\" is not one of the game's; English is shown", code);
    return std::string(kDefault);
}

void Save(std::string_view code) { rt::Preferences::Plain().SetString(kPreference, std::string(code)); }

}  // namespace Tolvane::Languages
