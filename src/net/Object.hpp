#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace net {

struct Value;
using Array = std::vector<Value>;

/// Typed values by key, in the order in which they were put.
class Object {
public:
    struct Field;

    Object();
    Object(std::initializer_list<Field> fields);

    /// Replaces a value that is already under that key.
    Object& Put(std::string_view key, Value value);

    const Value* Find(std::string_view key) const;

    /// Null when the key is absent or holds another kind: an integer is never a float.
    template <typename T>
    const T* Find(std::string_view key) const;

    /// As `Find`, with a stand-in.
    template <typename T>
    T Get(std::string_view key, T fallback = {}) const {
        const T* value = Find<T>(key);
        return value ? *value : fallback;
    }

    const std::vector<Field>& GetFields() const { return fields_; }
    bool operator==(const Object&) const;

private:
    std::vector<Field> fields_;
};

struct Value : std::variant<bool, std::int32_t, float, std::string, Object, Array> {
    using variant::variant;

    template <typename T>
    const T* As() const {
        return std::get_if<T>(this);
    }
};

struct Object::Field {
    Field(std::string_view key, Value value) : key(key), value(std::move(value)) {}

    std::string key;
    Value value;
};

template <typename T>
const T* Object::Find(std::string_view key) const {
    const Value* value = Find(key);
    return value ? value->As<T>() : nullptr;
}

}  // namespace net
