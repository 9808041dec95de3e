#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

/// A document that does not parse or is not what its reader expects. The message names the source and the member.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Objects keep the order of their members and find them in any letter case. A parsed value knows
/// where it came from, so every fault reads like `Configs/empire.json: empires[2].price: expected a number`.
///
///     const Json document = Json::Load("Configs/level_mode");
///     for (const Json& level : document["levels"].Items()) Add(level["id"].AsInt(), level.Get("weight", 1.0f));
///
/// Whole records are read and written with "runtime/json/JsonRecord.hpp".
class Json {
public:
    /// Null.
    Json();
    Json(bool flag);
    Json(std::integral auto number) : Json() { SetInteger(static_cast<std::int64_t>(number)); }
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    // Defined out of line, which keeps the files that pass values around quick to compile.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);

    /// `source` names the text in errors: a file, a configuration key or a preference key.
    static Json Parse(std::string_view text, std::string_view source = "JSON text");
    /// Reads an asset; the ".json" of its name may be left out. A missing file throws a `DataError`.
    static Json Load(std::string_view assetPath);
    /// Reads any file.
    static Json LoadFile(const std::string& file);

    /// Compact text.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws when the value is of another kind or does not fit. Numbers may also be given as numeric text, a
    // boolean as a number; a fraction read as an integer is rounded.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    std::span<const Json> Items() const;
    std::span<const JsonMember> Members() const;

    /// The text of a string, a number or a boolean ("True"); "" for null.
    std::string ToText() const;

    /// The member, or null. An exact match wins over one in another letter case.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// The member or item; throws when it is missing.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;
    /// The number of items or members.
    std::size_t Size() const;

    // The member's value, or the fallback when it is missing or null.
    bool Get(std::string_view name, bool fallback) const;
    int Get(std::string_view name, int fallback) const;
    float Get(std::string_view name, float fallback) const;
    double Get(std::string_view name, double fallback) const;
    std::string Get(std::string_view name, const char* fallback) const;
    std::string Get(std::string_view name, std::string_view fallback) const;

    /// Replaces the member of exactly that name, or adds it at the end.
    Json& Set(std::string_view name, Json value);
    Json& Add(Json item);

    /// Throws a `JsonError` that names this value's place, for a reader's own checks.
    [[noreturn]] void Fail(std::string_view problem) const;

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    /// A link in the chain from a parsed value up to its document.
    struct Place {
        std::shared_ptr<const Place> parent;
        std::string step;
    };

    void SetInteger(std::int64_t number);
    const Json* FindValue(std::string_view name) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>>
        value_;
    std::shared_ptr<const Place> place_;
};

struct JsonMember {
    std::string name;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

}  // namespace rt
