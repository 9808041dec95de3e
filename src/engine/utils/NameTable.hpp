#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "runtime/json/Json.hpp"
#include "runtime/text/EnumNames.hpp"

// The balance documents name things by short fixed lists of words, matched exactly.

namespace Tolvane::Engine {

template <typename Value>
struct Named {
    std::string_view name;
    Value value;
};

template <typename Value, std::size_t kSize>
std::optional<Value> FindNamed(const Named<Value> (&table)[kSize], std::string_view name) {
    for (const Named<Value>& row : table) {
        if (row.name == name) return row.value;
    }
    return std::nullopt;
}

/// The one of `members` that has this name.
template <rt::NamedEnum Enum>
std::optional<Enum> FindAmong(std::initializer_list<Enum> members, std::string_view name) {
    for (const Enum member : members) {
        if (rt::EnumName(member) == name) return member;
    }
    return std::nullopt;
}

/// What a look-up of the text `name` has found; finding nothing is a fault of the document, reported at that place.
template <typename Value>
Value RequireKnown(std::optional<Value> found, const rt::Json& name) {
    if (!found) name.Fail("unknown name \"" + name.ToText() + "\"");
    return *found;
}

}  // namespace Tolvane::Engine
