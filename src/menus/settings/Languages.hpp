#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/render/Picture.hpp"

/// The languages that the player can choose, and the saved choice.
namespace Tolvane::Languages {

struct Language {
    std::string_view code;
    /// In the language itself.
    std::string_view name;
};

/// In the order of the picker's buttons.
inline constexpr auto kAll = std::to_array<Language>({{"en", "English"},
                                                      {"fr", "Français"},
                                                      {"ru", "Русский"},
                                                      {"zh", "简体中文"},
                                                      {"de", "Deutsch"},
                                                      {"it", "Italiano"},
                                                      {"tr", "Türkçe"},
                                                      {"ja", "日本語"},
                                                      {"id", "Bahasa Indonesia"},
                                                      {"vi", "Tiếng Việt"},
                                                      {"ko", "한국어"},
                                                      {"pt", "Português"}});

// Each throws for a code that is not in the table.
int IndexOf(std::string_view code);
std::string NameOf(std::string_view code);

rt::Picture FlagOf(std::string_view code);

/// "en" until another is chosen, and also when the save holds a code that is not in the table.
std::string GetSaved();
void Save(std::string_view code);

}  // namespace Tolvane::Languages
