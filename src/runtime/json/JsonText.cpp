// Between `Json` and text. The only file of the game that includes the JSON library, which is slow to compile.

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/json/Json.hpp"

namespace rt {

/// Builds a `Json` from the parser's events, noting each value's place.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit JsonBuilder(std::string_view source) : source_(source) {}

    Json TakeDocument() { return std::move(document_); }

    static nlohmann::ordered_json ToLibrary(const Json& json) {
        if (json.IsBool()) return json.AsBool();
        if (std::holds_alternative<std::int64_t>(json.value_)) return json.AsInt64();
        if (json.IsNumber()) return json.AsDouble();
        if (json.IsString()) return json.AsString();
        if (json.IsArray()) {
            auto array = nlohmann::ordered_json::array();
            for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
            return array;
        }
        if (json.IsObject()) {
            auto object = nlohmann::ordered_json::object();
            for (const JsonMember& member : json.Members()) object[member.name] = ToLibrary(member.value);
            return object;
        }
        return nullptr;
    }

    bool null() override { return Finish(Placed({})); }
    bool boolean(bool flag) override { return Finish(Placed(flag)); }
    bool number_integer(number_integer_t number) override { return Finish(Placed(number)); }
    bool number_unsigned(number_unsigned_t number) override {
        return Finish(Placed(std::in_range<std::int64_t>(number) ? Json(number) : Json(static_cast<double>(number))));
    }
    bool number_float(number_float_t number, const string_t&) override { return Finish(Placed(number)); }
    bool string(string_t& text) override { return Finish(Placed(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        open_.back().name = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);  // The library's own error number.
        // What was last read is left out: the text may hold a key or a login code.
        throw JsonError(fmt::format("{}: {}", source_, message.substr(0, message.find("; last read"))));
    }

private:
    /// Values are copied and freed recursively, so a damaged text must not nest without limit.
    static constexpr std::size_t kMaxDepth = 200;

    /// An array or object that is still being read, with the name of its next member.
    struct Container {
        Json json;
        std::string name;
    };

    Json Placed(Json value) const {
        Json::Place place{nullptr, source_};
        if (!open_.empty()) {
            const auto& [parent, name] = open_.back();
            place = {parent.place_, parent.IsArray() ? fmt::format("[{}]", parent.Size()) : "." + name};
        }
        value.place_ = std::make_shared<const Json::Place>(std::move(place));
        return value;
    }

    bool Open(Json container) {
        if (open_.size() == kMaxDepth) throw JsonError(fmt::format("{}: nested too deeply", source_));
        open_.push_back({Placed(std::move(container))});
        return true;
    }

    bool Close() {
        Json container = std::move(open_.back().json);
        open_.pop_back();
        return Finish(std::move(container));
    }

    bool Finish(Json value) {
        if (open_.empty()) {
            document_ = std::move(value);
        } else if (auto& [parent, name] = open_.back(); parent.IsArray()) {
            parent.Add(std::move(value));
        } else {
            parent.Set(name, std::move(value));
        }
        return true;
    }

    std::string source_;
    std::vector<Container> open_;
    Json document_;
};

Json Json::Parse(std::string_view text, std::string_view source) {
    JsonBuilder builder(source);
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeDocument();
}

std::string Json::Dump() const {
    constexpr int kCompact = -1;
    return JsonBuilder::ToLibrary(*this).dump(kCompact, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
