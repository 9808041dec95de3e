#include "net/Message.hpp"

#include <array>
#include <bit>
#include <limits>
#include <msgpack.hpp>

namespace net {
namespace {

void PutBigEndian(char* bytes, std::uint32_t number) {
    for (int index = 0; index < 4; ++index) bytes[index] = static_cast<char>(number >> (24 - 8 * index));
}

class Encoder {
public:
    std::string Finish(const Message& message) && {
        packer_.pack_array(4);
        (*this)(static_cast<std::int32_t>(message.op));
        (*this)(message.id);
        (*this)(message.text);
        (*this)(message.data);
        PutBigEndian(bytes_.data(), static_cast<std::uint32_t>(bytes_.size() - kLengthBytes));
        return std::move(bytes_);
    }

    void operator()(bool value) { value ? packer_.pack_true() : packer_.pack_false(); }
    void operator()(std::int32_t value) { packer_.pack_int32(value); }

    // By hand, because the packer writes a whole-numbered float as an integer.
    void operator()(float value) {
        std::array<char, 5> encoded{'\xca'};
        PutBigEndian(&encoded[1], std::bit_cast<std::uint32_t>(value));
        write(encoded.data(), encoded.size());
    }

    void operator()(const std::string& text) {
        packer_.pack_str(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
    }

    void operator()(const Object& object) {
        packer_.pack_map(static_cast<std::uint32_t>(object.GetFields().size()));
        for (const Object::Field& field : object.GetFields()) {
            (*this)(field.key);
            std::visit(*this, field.value);
        }
    }

    void operator()(const Array& array) {
        packer_.pack_array(static_cast<std::uint32_t>(array.size()));
        for (const Value& value : array) std::visit(*this, value);
    }

    void write(const char* bytes, std::size_t size) { bytes_.append(bytes, size); }

private:
    std::string bytes_ = std::string(kLengthBytes, '\0');
    msgpack::packer<Encoder> packer_{*this};
};

/// Accepts [integer, integer, text, object], with only the kinds that a `Value` has and only texts as keys.
class Inspector : public msgpack::null_visitor {
public:
    Envelope envelope{};

    bool visit_nil() { return false; }
    bool visit_float64(double) { return false; }
    bool visit_bin(const char*, std::uint32_t) { return false; }
    bool visit_ext(const char*, std::uint32_t) { return false; }
    bool visit_boolean(bool) { return IsDataValue(); }
    bool visit_float32(float) { return IsDataValue(); }

    bool visit_positive_integer(std::uint64_t value) {
        return value <= std::numeric_limits<std::int32_t>::max() && VisitInteger(static_cast<std::int32_t>(value));
    }
    bool visit_negative_integer(std::int64_t value) {
        return value >= std::numeric_limits<std::int32_t>::min() && VisitInteger(static_cast<std::int32_t>(value));
    }

    bool visit_str(const char* text, std::uint32_t size) {
        if (depth_ > 1) return true;
        envelope.text = {text, size};
        return depth_ == 1 && place_++ == 2;
    }

    bool start_array(std::uint32_t size) { return (depth_ == 0 ? size == 4 : IsDataValue()) && Descend(); }
    bool start_map(std::uint32_t size) {
        return size <= kMostFields && (depth_ == 1 ? place_++ == 3 : IsDataValue()) && Descend();
    }
    bool end_array() { return --depth_ >= 0; }
    bool end_map() { return --depth_ >= 0; }
    bool start_map_key() { return inKey_ = true; }
    bool end_map_key() { return !(inKey_ = false); }

private:
    bool IsDataValue() const { return depth_ > 1 && !inKey_; }
    bool Descend() { return ++depth_ <= kDeepestNesting; }

    bool VisitInteger(std::int32_t value) {
        if (depth_ != 1) return IsDataValue();
        if (place_ == 0) envelope.op = static_cast<Op>(value);
        if (place_ == 1) envelope.id = value;
        return place_++ < 2;
    }

    int depth_ = 0;
    int place_ = 0;
    bool inKey_ = false;
};

Object ToObject(const msgpack::object& map);

Value ToValue(const msgpack::object& source) {
    switch (source.type) {
        case msgpack::type::BOOLEAN:
            return source.via.boolean;
        case msgpack::type::FLOAT32:
            return static_cast<float>(source.via.f64);
        case msgpack::type::STR:
            return std::string(source.via.str.ptr, source.via.str.size);
        case msgpack::type::MAP:
            return ToObject(source);
        case msgpack::type::ARRAY: {
            Array array;
            array.reserve(source.via.array.size);
            for (std::uint32_t index = 0; index < source.via.array.size; ++index) {
                array.push_back(ToValue(source.via.array.ptr[index]));
            }
            return array;
        }
        default:
            return static_cast<std::int32_t>(source.via.i64);
    }
}

Object ToObject(const msgpack::object& map) {
    Object object;
    for (std::uint32_t index = 0; index < map.via.map.size; ++index) {
        const auto& [key, value] = map.via.map.ptr[index];
        object.Put({key.via.str.ptr, key.via.str.size}, ToValue(value));
    }
    return object;
}

}  // namespace

std::string Encode(const Message& message) { return Encoder().Finish(message); }

std::optional<Envelope> Inspect(std::string_view frame) {
    if (frame.size() <= kLengthBytes) return std::nullopt;
    Inspector inspector;
    std::size_t offset = kLengthBytes;
    if (!msgpack::parse(frame.data(), frame.size(), offset, inspector) || offset != frame.size()) return std::nullopt;
    return inspector.envelope;
}

std::optional<Message> Decode(std::string_view frame) {
    const std::optional<Envelope> envelope = Inspect(frame);
    if (!envelope) return std::nullopt;
    const msgpack::object_handle tree = msgpack::unpack(frame.data() + kLengthBytes, frame.size() - kLengthBytes);
    return Message{envelope->op, envelope->id, std::string(envelope->text), ToObject(tree->via.array.ptr[3])};
}

}  // namespace net
