#pragma once

#include <string>
#include <string_view>

#include "runtime/text/Format.hpp"

namespace rt {

/// Chooses the language of later look-ups by its folder under "Locales/". The run starts in "en".
void SetLocale(std::string_view code);
const std::string& GetLocale();

/// The key's text in the current language, else in English, else the key itself (with one warning in the log).
std::string Localize(std::string_view key);

/// The key's text with its places "{0}", "{1}", ... filled.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

}  // namespace rt
