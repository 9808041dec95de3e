/*
 * Converts between UTF-8 and code points, and counts and cuts by character. Reading goes through
 * Next, so Decode, Length and Prefix agree on what one character is, even in malformed text.
 */
#include "runtime/text/Utf8.hpp"

#include <array>
#include <bit>

namespace rt::utf8 {
namespace {

/// The smallest character that needs a sequence of each length; a smaller one is an overlong form.
constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

// Needs position < text.size() and moves it by at least one byte, so callers' loops end. The
// lead's leading one bits give the length: 0xC3 has two, and 0xC3 0xA9 yields 0xE9.
char32_t Next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t value = lead & (0x7F >> length);
    for (int read = 1; read < length; ++read) {
        // The byte that breaks a sequence is not consumed; it starts the next character.
        if (position == text.size() || !IsContinuation(text[position])) return kReplacement;
        value = value << 6 | (text[position++] & 0x3F);
    }
    return value >= kSmallest[length] && IsCharacter(value) ? value : kReplacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    if (character < kSmallest[2]) {
        text += static_cast<char>(character);
        return;
    }
    // For U+20AC the length drops to 3; the cast keeps the low byte 0xE2, and 0x82 0xAC follow.
    int length = 4;
    while (character < kSmallest[length]) --length;
    text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) Next(text, position);
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count) Next(text, position);
    return text.substr(0, position);
}

// A non-empty text has a length of at least one, so the subtraction cannot wrap. The whole text is
// walked, because characters vary in size.
void PopBack(std::string& text) {
    if (!text.empty()) text.resize(Prefix(text, Length(text) - 1).size());
}

}  // namespace rt::utf8
