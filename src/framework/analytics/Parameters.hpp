#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kolbrin {

using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

std::string ToText(const Value& value);

/// Values by key, in the order in which they were first set.
class Parameters {
public:
    using Entry = std::pair<std::string, Value>;

    Parameters() = default;
    Parameters(std::initializer_list<Entry> entries);

    const Value* Find(std::string_view key) const;
    void Set(std::string key, Value value);
    /// Leaves a value that is already there alone.
    void SetIfAbsent(std::string key, Value value);
    bool Remove(std::string_view key);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const Parameters&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Kolbrin
