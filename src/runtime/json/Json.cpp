/*
 * Holds one JSON value in a variant whose current alternative is its kind. The `As` methods
 * convert between some kinds and otherwise end in `Fail`, which throws an error that names the
 * value's place when it has one. Lookups by name go through `Find`, and the `Get` overloads build
 * on it to supply a fallback. `Set` and `Add` change an existing object or array and do not turn a
 * null into one.
 */
#include "runtime/json/Json.hpp"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <utility>

#include "runtime/text/Format.hpp"
#include "runtime/text/Strings.hpp"

namespace rt {

Json::Json() = default;
Json::Json(bool flag) : value_(flag) {}
// Through its shortest decimal form, so that 0.3f is written as 0.3 and not as 0.30000001192092896.
Json::Json(float number) : value_(ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : value_(number) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
// Without this overload a literal would become a bool, a conversion the language prefers to a
// string_view. The pointer must not be null.
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first, because `other` may lie inside this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

void Json::SetInteger(std::int64_t number) { value_ = number; }

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.value_ = std::vector<Json>(items);
    return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object;
    object.value_ = std::vector<JsonMember>(members);
    return object;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value_); }
bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<std::vector<Json>>(value_); }
bool Json::IsObject() const { return std::holds_alternative<std::vector<JsonMember>>(value_); }

// A number is true unless it is 0, but a text is refused, even one that holds a number.
bool Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    if (IsNumber()) return AsDouble() != 0;
    Fail("expected true or false");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail("the number is too large");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return *integer;
    if (IsString()) {
        // Tried before the double, which holds every whole number exactly only up to 2^53.
        if (const auto integer = ParseInt64(AsString())) return *integer;
    }
    const double number = AsDouble();
    // Negated so that NaN fails too. The bound keeps `llrint` within its range; in the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!(std::abs(number) < 0x1p63)) Fail("the number is too large");
    return std::llrint(number);
}

float Json::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(number);
}

double Json::AsDouble() const {
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
    if (IsString()) {
        if (const auto real = ParseDouble(AsString())) return *real;
    }
    Fail("expected a number");
}

const std::string& Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    Fail("expected a text");
}

std::span<const Json> Json::Items() const {
    if (const auto* items = std::get_if<std::vector<Json>>(&value_)) return *items;
    Fail("expected an array");
}

std::span<const JsonMember> Json::Members() const {
    if (const auto* members = std::get_if<std::vector<JsonMember>>(&value_)) return *members;
    Fail("expected an object");
}

std::string Json::ToText() const {
    if (IsNull()) return {};
    if (IsBool()) return FormatValue(AsBool());
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return FormatValue(*integer);
    if (IsNumber()) return FormatValue(AsDouble());
    // Arrays and objects get here as well, and fail as not being a text.
    return AsString();
}

const Json* Json::Find(std::string_view name) const {
    const std::span<const JsonMember> members = Members();
    // An exact match anywhere in the object wins before case is ignored: with members Name and
    // name, in that order, asking for name finds the second and NAME the first.
    for (const JsonMember& member : members) {
        if (member.name == name) return &member.value;
    }
    for (const JsonMember& member : members) {
        if (EqualsIgnoreCase(member.name, name)) return &member.value;
    }
    return nullptr;
}

const Json* Json::FindValue(std::string_view name) const {
    const Json* member = Find(name);
    // Null counts as missing here, so that `Get` gives its fallback; `operator[]` uses `Find` and
    // returns the null itself.
    return member && !member->IsNull() ? member : nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    Fail(fmt::format("the member \"{}\" is missing", name));
}

const Json& Json::operator[](std::size_t index) const {
    if (index < Items().size()) return Items()[index];
    Fail(fmt::format("expected at least {} items", index + 1));
}

std::size_t Json::Size() const { return IsObject() ? Members().size() : Items().size(); }

// The fallback stands in only for a missing or null member; one that cannot be converted still
// throws.
bool Json::Get(std::string_view name, bool fallback) const {
    const Json* member = FindValue(name);
    return member ? member->AsBool() : fallback;
}

int Json::Get(std::string_view name, int fallback) const {
    const Json* member = FindValue(name);
    return member ? member->AsInt() : fallback;
}

float Json::Get(std::string_view name, float fallback) const {
    const Json* member = FindValue(name);
    return member ? member->AsFloat() : fallback;
}

double Json::Get(std::string_view name, double fallback) const {
    const Json* member = FindValue(name);
    return member ? member->AsDouble() : fallback;
}

// Keeps a literal fallback from choosing the bool overload, as the constructor for literals does.
std::string Json::Get(std::string_view name, const char* fallback) const {
    return Get(name, std::string_view(fallback));
}

std::string Json::Get(std::string_view name, std::string_view fallback) const {
    const Json* member = FindValue(name);
    return member ? member->ToText() : std::string(fallback);
}

Json& Json::Set(std::string_view name, Json value) {
    auto* members = std::get_if<std::vector<JsonMember>>(&value_);
    if (!members) Fail("expected an object");
    for (JsonMember& member : *members) {
        // Compared exactly, unlike in `Find`, so setting name beside Name adds a second member. A
        // replaced member keeps its position.
        if (member.name == name) {
            member.value = std::move(value);
            return *this;
        }
    }
    members->push_back({std::string(name), std::move(value)});
    return *this;
}

Json& Json::Add(Json item) {
    auto* items = std::get_if<std::vector<Json>>(&value_);
    if (!items) Fail("expected an array");
    // `item` is a value of its own by now, so adding a copy of one of this array's elements
    // survives the vector's growth.
    items->push_back(std::move(item));
    return *this;
}

void Json::Fail(std::string_view problem) const {
    if (!place_) throw JsonError(std::string(problem));

    std::string path;
    const Place* place = place_.get();
    // Climbs from this value to the root, so each step goes in front of the path. The root's step
    // stays out of it and leads the message: a root step of data with .a and .b below it gives
    // data: a.b: and then the problem.
    for (; place->parent; place = place->parent.get()) path.insert(0, place->step);
    if (path.empty()) throw JsonError(fmt::format("{}: {}", place->step, problem));
    if (path.starts_with('.')) path.erase(0, 1);
    throw JsonError(fmt::format("{}: {}: {}", place->step, path, problem));
}

bool Json::operator==(const Json& other) const {
    // Lets the integer 1 equal the double 1.0. Two integers skip this and compare exactly, where
    // doubles could merge large neighbours.
    if (value_.index() != other.value_.index() && IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
    // Vectors compare position by position, so objects with the same differently named members in
    // another order are not equal.
    return value_ == other.value_;
}

}  // namespace rt
