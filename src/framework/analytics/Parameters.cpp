/*
 * Keeps parameters in a plain list that is searched from the front, with each key present at most
 * once.
 */
#include "framework/analytics/Parameters.hpp"

#include <fmt/core.h>

namespace Kolbrin {

std::string ToText(const Value& value) {
    const auto format = []<typename T>(const T& held) {
        // An empty value becomes empty text and is kept away from the formatter, which handles the
        // other types.
        if constexpr (std::is_same_v<T, std::monostate>) {
            return std::string();
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(format, value);
}

Parameters::Parameters(std::initializer_list<Entry> entries) {
    // Goes through `Set` so that keys stay unique: a=1, b=2, a=3 gives a=3, b=2, with `a` still
    // first.
    for (const auto& [key, value] : entries) Set(key, value);
}

const Value* Parameters::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        // The pointer leads into the vector, so adding or removing an entry can invalidate it.
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void Parameters::Set(std::string key, Value value) {
    for (Entry& entry : entries_) {
        if (entry.first != key) continue;
        entry.second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

void Parameters::SetIfAbsent(std::string key, Value value) {
    // A key that holds an empty value counts as present and is not filled in.
    if (!Find(key)) entries_.emplace_back(std::move(key), std::move(value));
}

bool Parameters::Remove(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

}  // namespace Kolbrin
