/*
 * Turns values into text and fills the numbered places of a pattern. FormatList scans the pattern
 * and passes the inside of a pair of braces to FillPlace, which picks the argument and calls
 * FormatValue. The type held in the variant selects a Styled or ForReader overload. These first
 * make plain decimal text, to which LayOut adds padding, groups, marks and sign.
 */
#include "runtime/text/Format.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <stdexcept>

namespace rt {
namespace {

// Expects minDecimals to be at most maxDecimals: numbers are rounded to the larger, then trailing
// zeros are stripped down to the smaller.
struct NumberStyle {
    int integerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// Counts characters, so "#,##0.0#" means at least one integer digit, one to two decimals, and
// grouping. Where the comma stands does not matter.
NumberStyle ParsePicture(std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
    return {.integerDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != std::string_view::npos};
}

// Anything but a picture is a letter with an optional count: "N0" has no decimals, "N" has two. An
// unknown letter throws, and nothing on the way out through FormatList catches it.
NumberStyle ParseStyle(std::string_view style) {
    if (style.find_first_not_of("0#,.") == std::string_view::npos) return ParsePicture(style);

    const std::optional<int> digits = ParseInt(style.substr(1));
    const int decimals = digits.value_or(2);
    switch (style.front()) {
        case 'D':
            return {.integerDigits = digits.value_or(1)};
        case 'F':
            return {.minDecimals = decimals, .maxDecimals = decimals};
        case 'N':
            return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
        case 'P':
            return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true, .percent = true};
        default:
            throw std::invalid_argument(fmt::format("Unknown number style \"{}\"", style));
    }
}

/// Lays out a number that is given as plain decimal text with exactly `style.maxDecimals` decimals.
std::string LayOut(std::string_view plain, const NumberStyle& style, const NumberMarks& marks) {
    // The sign is set aside so that padding goes behind it: -7 with two digits becomes "-07".
    const bool hasSign = plain.starts_with('-');
    if (hasSign) plain.remove_prefix(1);
    // A negative number that was rounded to "-0.00" must not keep its sign.
    const bool isZero = plain.find_first_not_of("0.") == std::string_view::npos;

    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string text = fmt::format("{:0>{}}", plain.substr(0, point), style.integerDigits);
    if (style.grouped) {
        // "1234567" takes marks at 4 and then at 1. Working from the right keeps the remaining
        // positions valid whatever the mark's length, and the signed size lets a short text skip
        // the loop.
        for (auto position = std::ssize(text) - 3; position > 0; position -= 3) {
            text.insert(static_cast<std::size_t>(position), marks.group);
        }
    }

    std::string_view decimals = plain.substr(std::min(point + 1, plain.size()));
    while (std::ssize(decimals) > style.minDecimals && decimals.ends_with('0')) decimals.remove_suffix(1);
    if (!decimals.empty()) text.append(marks.decimal).append(decimals);

    return fmt::format("{}{}{}", hasSign && !isZero ? "-" : "", text, style.percent ? "%" : "");
}

// Scales up, rounds to a whole number and scales back. 1.005 with two decimals multiplies to
// 100.49999999999999, which fifteen digits turn into 100.5, so the result is "1.01". A percentage
// keeps its factor of 100: 0.42 becomes 42.
std::string Styled(double number, const NumberStyle& style, const NumberMarks& marks) {
    if (!std::isfinite(number)) return fmt::format("{}", number);
    const double scale = std::pow(10.0, style.maxDecimals);
    const double scaled = number * (style.percent ? 100 * scale : scale);
    // Fifteen digits drop the error of the multiplication, which would tip an exact half either way.
    const double rounded = std::round(ParseDouble(fmt::format("{:.15g}", scaled)).value_or(scaled)) / scale;
    return LayOut(fmt::format("{:.{}f}", rounded, style.maxDecimals), style, marks);
}

std::string Styled(float number, const NumberStyle& style, const NumberMarks& marks) {
    // Through its shortest decimal form, so that 0.145f counts as 0.145 and not as 0.14499999.
    return Styled(ParseDouble(fmt::format("{}", number)).value_or(number), style, marks);
}

std::string Styled(std::int64_t number, const NumberStyle& style, const NumberMarks& marks) {
    // Whole numbers avoid double where they can, as it holds every integer exactly only up to
    // 2^53.
    if (style.percent || style.maxDecimals > 0) return Styled(static_cast<double>(number), style, marks);
    return LayOut(std::to_string(number), style, marks);
}

// The style has no effect on a text, but FormatValue has already parsed it, so an unknown one
// still throws.
std::string Styled(std::string_view text, const NumberStyle&, const NumberMarks&) { return std::string(text); }

/// A value without a style, for a reader: an integer grouped, a fraction in its shortest form with the decimal mark.
std::string ForReader(std::string_view text, const NumberMarks&) { return std::string(text); }
std::string ForReader(std::int64_t number, const NumberMarks& marks) {
    return Styled(number, {.grouped = true}, marks);
}
template <std::floating_point T>
std::string ForReader(T number, const NumberMarks& marks) {
    std::string plain = fmt::format("{}", number);
    // An exponent form such as "1e+20" is returned as it is, since grouping would cut into it.
    if (!std::isfinite(number) || plain.find_first_of("eE") != std::string::npos) return plain;
    const std::size_t point = plain.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    return LayOut(plain, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true}, marks);
}

/// The text for the inside of one pair of braces.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments,
                                     const NumberMarks& marks) {
    const std::size_t colon = place.find(':');
    const std::optional<int> index = ParseInt(place.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return FormatValue(arguments.begin()[*index], colon == std::string_view::npos ? "" : place.substr(colon + 1),
                       marks);
}

}  // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view style, const NumberMarks& marks) {
    return std::visit(
        [style, &marks](auto value) {
            if (!style.empty()) return Styled(value, ParseStyle(style), marks);
            return marks.forReader ? ForReader(value, marks) : fmt::format("{}", value);
        },
        argument.value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const NumberMarks& marks) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace and lets the copy below take the other, so "{{0}}" yields "{0}"
            // unfilled.
            pattern.remove_prefix(1);
        } else if (const std::size_t end = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
                   end != std::string_view::npos) {
            if (const auto filled = FillPlace(pattern.substr(1, end - 1), arguments, marks)) {
                text += *filled;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        // A lone brace or a place that cannot be filled also ends here: its "{" is copied and
        // scanning resumes right behind it.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace rt
