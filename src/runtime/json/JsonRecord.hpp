#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/Log.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/text/DateTime.hpp"
#include "runtime/text/EnumNames.hpp"

// Reads and writes whole records. A record lists its members once, in the order in which they are written:
//
//     struct Pack {
//         int Amount = 0;
//         std::vector<std::string> Tags;
//         void Describe(rt::JsonFields& fields) { fields("Amount", Amount)("Tags", Tags); }
//     };
//     Pack pack = rt::ParseJson<Pack>(text, "the source's name");
//     std::string text = rt::DumpJson(pack);
//
// A member may be a boolean, a number, a string, an enumeration (written as its number, read also by name), a
// `DateTime` (ISO 8601), a `Json`, another record, or an optional, vector, array or map (keyed by strings or by the
// names of an enumeration) of those. For any other type, specialise `JsonCodec`.

namespace rt {

template <class T>
struct JsonCodec;

template <class T>
T FromJson(const Json& json) {
    return JsonCodec<T>::Read(json);
}

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
T ParseJson(std::string_view text, std::string_view source) {
    return FromJson<T>(Json::Parse(text, source));
}

/// Reads a part of a save that a damaged save may hold in any form, such as a list kept as text in a record. An empty
/// text, or one that does not parse, answers `T{}`, as a new player has it; the latter is logged with `source`, the key
/// of its record.
template <class T>
T ParseSavedPart(std::string_view text, std::string_view source) {
    if (text.empty()) return T{};
    try {
        return ParseJson<T>(text, source);
    } catch (const JsonError& error) {
        log::Warning("An unreadable part of the save starts afresh: {}", error.what());
        return T{};
    }
}

template <class T>
std::string DumpJson(const T& value) {
    return ToJson(value).Dump();
}

/// What a record's `Describe` lists its members to; it either reads them or writes them.
class JsonFields {
public:
    static JsonFields Reading(const Json& source) { return {&source, nullptr}; }
    static JsonFields Writing(Json& target) { return {nullptr, &target}; }

    /// A member that keeps its present value when the text lacks it or holds null.
    template <class T>
    JsonFields& operator()(std::string_view name, T& field) {
        if (target_) {
            target_->Set(name, ToJson(field));
        } else if (const Json* member = source_->Find(name); member && !member->IsNull()) {
            field = FromJson<T>(*member);
        }
        return *this;
    }

    /// A member that the text must have.
    template <class T>
    JsonFields& Required(std::string_view name, T& field) {
        if (target_) return (*this)(name, field);
        field = FromJson<T>((*source_)[name]);
        return *this;
    }

private:
    JsonFields(const Json* source, Json* target) : source_(source), target_(target) {}

    const Json* source_;
    Json* target_;
};

template <class T>
    requires requires(T record, JsonFields fields) { record.Describe(fields); }
struct JsonCodec<T> {
    static T Read(const Json& json) {
        T record{};
        auto fields = JsonFields::Reading(json);
        record.Describe(fields);
        return record;
    }
    static Json Write(T record) {
        Json json = Json::Object();
        auto fields = JsonFields::Writing(json);
        record.Describe(fields);
        return json;
    }
};

namespace detail {

/// The codec of a type that `Json` holds as it is.
template <class T, auto kRead>
struct PlainJsonCodec {
    static T Read(const Json& json) { return (json.*kRead)(); }
    static Json Write(const T& value) { return value; }
};

template <class Items>
Json WriteJsonArray(const Items& items) {
    Json json = Json::Array();
    for (const auto& item : items) json.Add(ToJson<typename Items::value_type>(item));
    return json;
}

template <NamedEnum E>
E ReadEnumName(std::string_view name, const Json& place) {
    if (const std::optional<E> member = ParseEnum<E>(name)) return *member;
    place.Fail("unknown name \"" + std::string(name) + "\"");
}

}  // namespace detail

template <>
struct JsonCodec<bool> : detail::PlainJsonCodec<bool, &Json::AsBool> {};
template <>
struct JsonCodec<int> : detail::PlainJsonCodec<int, &Json::AsInt> {};
template <>
struct JsonCodec<std::int64_t> : detail::PlainJsonCodec<std::int64_t, &Json::AsInt64> {};
template <>
struct JsonCodec<float> : detail::PlainJsonCodec<float, &Json::AsFloat> {};
template <>
struct JsonCodec<double> : detail::PlainJsonCodec<double, &Json::AsDouble> {};
template <>
struct JsonCodec<std::string> : detail::PlainJsonCodec<std::string, &Json::ToText> {};

template <>
struct JsonCodec<Json> {
    static Json Read(const Json& json) { return json; }
    static Json Write(const Json& json) { return json; }
};

template <>
struct JsonCodec<DateTime> {
    static DateTime Read(const Json& json) {
        try {
            return DateTime::FromIso(json.AsString());
        } catch (const std::invalid_argument& error) {
            json.Fail(error.what());
        }
    }
    static Json Write(DateTime moment) { return moment.ToIso(); }
};

template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    static E Read(const Json& json) {
        if constexpr (NamedEnum<E>) {
            if (json.IsString()) return detail::ReadEnumName<E>(json.AsString(), json);
            if (!EnumFromNumber<E>(json.AsInt())) json.Fail("unknown value " + json.ToText());
        }
        return static_cast<E>(json.AsInt());
    }
    static Json Write(E member) { return static_cast<int>(member); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static std::optional<T> Read(const Json& json) {
        if (json.IsNull()) return std::nullopt;
        return FromJson<T>(json);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static std::vector<T> Read(const Json& json) {
        std::vector<T> items;
        for (const Json& item : json.Items()) items.push_back(FromJson<T>(item));
        return items;
    }
    static Json Write(const std::vector<T>& items) { return detail::WriteJsonArray(items); }
};

template <class T, std::size_t kSize>
struct JsonCodec<std::array<T, kSize>> {
    static std::array<T, kSize> Read(const Json& json) {
        if (json.Items().size() != kSize) json.Fail("expected " + std::to_string(kSize) + " items");
        std::array<T, kSize> items{};
        for (std::size_t index = 0; index < kSize; ++index) items[index] = FromJson<T>(json[index]);
        return items;
    }
    static Json Write(const std::array<T, kSize>& items) { return detail::WriteJsonArray(items); }
};

template <class Key, class T, class Order>
struct JsonCodec<std::map<Key, T, Order>> {
    static std::map<Key, T, Order> Read(const Json& json) {
        std::map<Key, T, Order> table;
        for (const auto& [name, value] : json.Members()) {
            if constexpr (NamedEnum<Key>) {
                table.insert_or_assign(detail::ReadEnumName<Key>(name, json), FromJson<T>(value));
            } else {
                table.insert_or_assign(name, FromJson<T>(value));
            }
        }
        return table;
    }
    static Json Write(const std::map<Key, T, Order>& table) {
        Json json = Json::Object();
        for (const auto& [key, value] : table) {
            if constexpr (NamedEnum<Key>) {
                json.Set(EnumName(key), ToJson(value));
            } else {
                json.Set(key, ToJson(value));
            }
        }
        return json;
    }
};

}  // namespace rt
