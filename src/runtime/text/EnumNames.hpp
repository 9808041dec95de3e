#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/text/Strings.hpp"

namespace rt {

using NameList = std::span<const std::string_view>;

/// An enumeration numbered from 0 that has, in its own namespace, a function `NameList NamesOf(E)`.
template <class E>
concept NamedEnum = requires(E value) { NameList{NamesOf(value)}; };

/// The member's name, or "" for a number outside the enumeration.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const NameList names = NamesOf(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

/// The member of that name, in any letter case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const NameList names = NamesOf(E{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (EqualsIgnoreCase(names[index], name)) return static_cast<E>(index);
    }
    return std::nullopt;
}

/// The member with that number, for numbers that come from outside.
template <NamedEnum E>
std::optional<E> EnumFromNumber(long long number) {
    if (number < 0 || number >= static_cast<long long>(NameList{NamesOf(E{})}.size())) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace rt
