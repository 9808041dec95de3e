/*
 * Turns messages into length-prefixed MessagePack frames and back. Encode packs the four parts in
 * order and fills in the length last. Inspect walks the bytes with an Inspector, checks their
 * structure and returns an Envelope without the data. Decode runs Inspect first and only then lets
 * msgpack build a tree, which ToObject and ToValue copy into the program's own types. Those two
 * rely on that check and test nothing again.
 */
#include "net/Message.hpp"

#include <array>
#include <bit>
#include <limits>
#include <msgpack.hpp>

namespace net {
namespace {

// Highest byte first: 258 gives 00 00 01 02.
void PutBigEndian(char* bytes, std::uint32_t number) {
    for (int index = 0; index < 4; ++index) bytes[index] = static_cast<char>(number >> (24 - 8 * index));
}

// Acts both as the stream that the packer writes to and as the visitor for a Value, with one
// overload for each kind it can hold.
class Encoder {
public:
    // Takes the buffer away, so an encoder serves for one message. The length does not count its
    // own bytes.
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
    // The packer picks the shortest form: 5 takes one byte, 300 becomes cd 01 2c. That is why the
    // reader has to accept several widths.
    void operator()(std::int32_t value) { packer_.pack_int32(value); }

    // By hand, because the packer writes a whole-numbered float as an integer.
    void operator()(float value) {
        // 1.0 becomes ca 3f 80 00 00 and so comes back as a float, not as an int32.
        std::array<char, 5> encoded{'\xca'};
        PutBigEndian(&encoded[1], std::bit_cast<std::uint32_t>(value));
        write(encoded.data(), encoded.size());
    }

    void operator()(const std::string& text) {
        // Writes only the head; the characters follow directly.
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
    // Holds a reference to this very encoder, so an Encoder must not be copied or moved.
    msgpack::packer<Encoder> packer_{*this};
};

/// Reads a frame once, front to back, without building anything: [integer, integer, text, object], with only the
/// kinds that a `Value` has and only texts as keys. The server checks every frame that it relays, so the small kinds
/// that make up a state bundle take a short path, and nothing is parsed into a tree.
class Inspector {
public:
    // Unsigned bytes, because the type checks compare with values above 0x7f.
    explicit Inspector(std::string_view bytes)
        : bytes_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}

    std::optional<Envelope> Read() {
        // 0x94 is the head of an array of four, the one Finish writes.
        if (size_ == 0 || bytes_[at_++] != 0x94) return std::nullopt;
        const std::optional<std::int32_t> op = ReadInteger();
        const std::optional<std::int32_t> id = ReadInteger();
        const std::optional<std::string_view> text = ReadText();
        // Bytes left over after the data make the frame invalid too. The text returned is a view,
        // valid only as long as the frame's bytes.
        if (!op || !id || !text || !ReadData() || at_ != size_) return std::nullopt;
        return Envelope{static_cast<Op>(*op), *id, *text};
    }

private:
    static constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

    // Compares with what is left instead of adding to `at_`, so a huge announced length cannot
    // overflow. It relies on `at_` never passing `size_`.
    bool Has(std::uint64_t bytes) const { return size_ - at_ >= bytes; }

    /// The caller has made sure that the bytes are there.
    std::uint64_t TakeBigEndian(int bytes) {
        std::uint64_t number = 0;
        for (int index = 0; index < bytes; ++index) number = number << 8 | bytes_[at_++];
        return number;
    }

    static std::optional<std::int32_t> Narrow(std::int64_t number) {
        if (number < kLeast || number > kMost) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }

    std::optional<std::int32_t> ReadInteger() {
        if (!Has(1)) return std::nullopt;
        const unsigned char type = bytes_[at_++];
        if (type <= 0x7f) return type;
        // The top 32 values are small negative numbers: 0xff is -1.
        if (type >= 0xe0) return type - 0x100;
        if (type < 0xcc || type > 0xd3) return std::nullopt;
        // The low two bits give the width: cc to cf are unsigned with 1, 2, 4 and 8 bytes, d0 to
        // d3 signed with the same.
        const int width = 1 << (type & 0x03);
        if (!Has(width)) return std::nullopt;
        const std::uint64_t raw = TakeBigEndian(width);
        // Large unsigned values are refused before the cast, which could turn them negative.
        if (type <= 0xcf)
            return raw <= static_cast<std::uint64_t>(kMost) ? Narrow(static_cast<std::int64_t>(raw)) : std::nullopt;
        const int unusedBits = 64 - 8 * width;
        // Shifting up and back copies the sign bit: d0 fe has 56 unused bits and yields -2.
        return Narrow(static_cast<std::int64_t>(raw << unusedBits) >> unusedBits);
    }

    /// The length of the text that starts here, past its head; nothing for what is no text.
    std::optional<std::uint64_t> ReadTextHead() {
        if (!Has(1)) return std::nullopt;
        const unsigned char type = bytes_[at_];
        // A short text has its length in the type byte: a5 announces five bytes.
        if ((type & 0xe0) == 0xa0) {
            ++at_;
            return type & 0x1f;
        }
        if (type < 0xd9 || type > 0xdb) return std::nullopt;
        // d9, da and db have a length of 1, 2 and 4 bytes.
        const int width = 1 << (type - 0xd9);
        if (!Has(1 + width)) return std::nullopt;
        ++at_;
        return TakeBigEndian(width);
    }

    std::optional<std::string_view> ReadText() {
        const std::optional<std::uint64_t> length = ReadTextHead();
        if (!length || !Has(*length)) return std::nullopt;
        const std::string_view text(reinterpret_cast<const char*>(bytes_ + at_), *length);
        at_ += *length;
        return text;
    }

    /// The data object with all that it holds.
    bool ReadData() {
        // The outermost value has to be a map. An explicit stack replaces recursion: for {"a": [1,
        // 2]} the map opens with one pair, its key is skipped, the array opens with two items, and
        // both close once their counts reach zero.
        if (!Has(1) || !Push(true)) return false;
        while (depth_ > 0) {
            Open& top = open_[depth_ - 1];
            if (top.items == 0) {
                --depth_;
                continue;
            }
            // Counted before the item is read, so that after a nested container closes, its parent
            // goes on with the next item.
            --top.items;
            if (top.isMap) {
                const std::optional<std::uint64_t> length = ReadTextHead();
                if (!length || !Has(*length)) return false;
                at_ += *length;
            }
            if (!Has(1)) return false;

            const unsigned char type = bytes_[at_];
            // Integers of one byte, false and true.
            if (type <= 0x7f || type >= 0xe0 || type == 0xc2 || type == 0xc3) {
                ++at_;
            } else if ((type & 0xe0) == 0xa0 || (type >= 0xd9 && type <= 0xdb)) {
                const std::optional<std::uint64_t> length = ReadTextHead();
                if (!length || !Has(*length)) return false;
                at_ += *length;
            } else if (type == 0xca) {
                // The type byte and four of the float.
                if (!Has(5)) return false;
                at_ += 5;
            } else if ((type & 0xe0) == 0x80 || (type >= 0xdc && type <= 0xdf)) {
                if (!Push((type & 0xf0) == 0x80 || type >= 0xde)) return false;
            } else if (!ReadInteger()) {
                // Nil, binary, extension types and 64-bit floats end here, since ReadInteger
                // refuses their type bytes.
                return false;
            }
        }
        return true;
    }

    /// Opens the container that starts here.
    bool Push(bool isMap) {
        const unsigned char type = bytes_[at_++];
        std::uint64_t count = 0;
        if (type >= 0x80 && type < 0xa0) {
            count = type & 0x0f;
            if (isMap != (type < 0x90)) return false;
        } else {
            if (type < 0xdc || type > 0xdf || isMap != (type >= 0xde)) return false;
            // The even types, dc and de, have a count of 2 bytes; the odd ones, dd and df, of 4.
            const int width = type % 2 == 0 ? 2 : 4;
            if (!Has(width)) return false;
            count = TakeBigEndian(width);
        }
        // Every item takes a byte at least.
        if ((isMap && count > kMostFields) || !Has(count) || depth_ + 2 > kDeepestNesting) return false;
        // The check above counts the new container and the frame's array, so `depth_` stays within
        // `open_`.
        open_[depth_++] = {count, isMap};
        return true;
    }

    struct Open {
        std::uint64_t items;  ///< Pairs, for a map.
        bool isMap;
    };

    const unsigned char* bytes_;
    std::size_t size_;
    std::size_t at_ = 0;
    /// What each open container within the data has left; the frame's own array is one more level.
    std::array<Open, kDeepestNesting> open_{};
    int depth_ = 0;
};

Object ToObject(const msgpack::object& map);

Value ToValue(const msgpack::object& source) {
    switch (source.type) {
        case msgpack::type::BOOLEAN:
            return source.via.boolean;
        case msgpack::type::FLOAT32:
            // msgpack keeps a 32-bit float in the double member as well.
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
            // Only integers are left by now, and the Inspector has confirmed that they fit 32
            // bits.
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
    // A frame without anything past its length cannot hold a message.
    if (frame.size() <= kLengthBytes) return std::nullopt;
    return Inspector(frame.substr(kLengthBytes)).Read();
}

std::optional<Message> Decode(std::string_view frame) {
    const std::optional<Envelope> envelope = Inspect(frame);
    if (!envelope) return std::nullopt;
    // Unpacking throws on malformed bytes, hence the inspection beforehand. It also proves that
    // `ptr[3]` exists and is a map.
    const msgpack::object_handle tree = msgpack::unpack(frame.data() + kLengthBytes, frame.size() - kLengthBytes);
    return Message{envelope->op, envelope->id, std::string(envelope->text), ToObject(tree->via.array.ptr[3])};
}

}  // namespace net
