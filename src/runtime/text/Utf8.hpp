#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

/// What a malformed byte decodes to.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the character at `position`, which must lie inside the text, and steps past it.
char32_t Next(std::string_view text, std::size_t& position);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
void Append(std::string& text, char32_t character);

/// The number of characters.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);
/// Removes the last character, if there is one.
void PopBack(std::string& text);

}  // namespace rt::utf8
