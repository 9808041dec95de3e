/*
 * Text helpers that work on bytes and treat only ASCII letters as having case. The number parsers
 * share ParseNumber, which trims first and accepts a value only if it uses up the whole text.
 */
#include "runtime/text/Strings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rt {
namespace {

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay intact.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const last = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads up to `last`, not to a terminator.
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Refuses empty or overflowing input, leftovers as in "12px", and the "inf" and "nan" that
    // from_chars accepts for floating types.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = Lower(c);
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // Some character is not blank here, so the second search cannot fail.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Empty pieces are kept: "a,,b" gives three, "a," gives two, and an empty text gives one empty
// piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

// Goes on behind each match without searching the replacement: "aaa" with "aa" to "a" gives "aa".
// An empty `from` matches nothing, which also keeps the loop from running forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string EscapeUriComponent(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool letterOrDigit = (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~') {
            result += c;
        } else {
            // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The cast keeps bytes above
            // 0x7F from being formatted as negative numbers.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace rt
