#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/text/EnumNames.hpp"

namespace rt {

/// One argument of `Format`. It only views a text, so it must not outlive the call.
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(NamedEnum auto member) : value(EnumName(member)) {}

    std::variant<std::string_view, std::int64_t, float, double> value;
};

/// How numbers are written: the marks between groups of thousands and before the decimals, and whether a number
/// without a style is written for a reader, grouped and with these marks, or for a machine, as plain as it can be.
struct NumberMarks {
    std::string_view group = ",";
    std::string_view decimal = ".";
    bool forReader = false;
};

/// One value in one style, whatever the system's locale. Halves round away from zero.
///
///     ""       7, 1.5, True      "D2"  07         "N0"  12,345      "F1"  1.5
///     "00"     07                "0.000"  1.500   "0.##"  1.5       "P0"  42%
std::string FormatValue(const FormatArgument& argument, std::string_view style = {}, const NumberMarks& marks = {});

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const NumberMarks& marks = {});

/// Fills the places "{0}" and "{1:style}" of a pattern; "{{" and "}}" stand for braces. A place without an argument
/// stays as it is written, so that a slip in a translation shows instead of breaking its screen.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace rt
