/*
 * Keeps an object's fields in one vector, searched from the front. Fields are added only through
 * `Put`, those of the initializer list included, so no key appears twice and the first match is
 * the only one.
 */
#include "net/Object.hpp"

#include <algorithm>

namespace net {

Object::Object() = default;

Object::Object(std::initializer_list<Field> fields) {
    for (const Field& field : fields) Put(field.key, field.value);
}

Object& Object::Put(std::string_view key, Value value) {
    const auto found =
        std::find_if(fields_.begin(), fields_.end(), [key](const Field& field) { return field.key == key; });
    if (found == fields_.end()) {
        fields_.emplace_back(key, std::move(value));
    } else {
        found->value = std::move(value);
    }
    return *this;
}

const Value* Object::Find(std::string_view key) const {
    for (const Field& field : fields_) {
        if (field.key == key) return &field.value;
    }
    return nullptr;
}

// Order counts: {a, b} and {b, a} are unequal, though `Find` answers alike for both.
bool Object::operator==(const Object& other) const {
    const auto same = [](const Field& a, const Field& b) { return a.key == b.key && a.value == b.value; };
    return std::equal(fields_.begin(), fields_.end(), other.fields_.begin(), other.fields_.end(), same);
}

}  // namespace net
