/*
 * Checks the message codec and the reader that cuts a byte stream into frames. Encoded messages
 * must decode to the same values, and hand-written payloads pin down what is accepted or refused.
 * A randomised test then builds frames, spoils them and compares Inspect with IsWellFormed, a
 * second judgement made from the msgpack library's parsed tree. Both judgements share the nesting
 * and field limits of the code under test. The last test feeds one stream in pieces of several
 * sizes.
 */
#include "net/Message.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <msgpack.hpp>
#include <random>

#include "net/FrameReader.hpp"

namespace net {
namespace {

using namespace std::string_literals;

// Puts a four-byte length, highest byte first, before the payload. Just the last byte is filled
// in, so a payload must stay under 256 bytes. The s suffix keeps the three zeros, which a plain C
// string would end at.
std::string Framed(const std::string& payload) { return "\0\0\0"s + static_cast<char>(payload.size()) + payload; }

TEST(MessageTest, WholeFloatsStayFloats) {
    // 2 and 2.0f are equal as numbers, so an encoder that shortened whole floats to integers would
    // lose the type; the two Find calls below would notice.
    const Object data{
        {"c", 2}, {"l", 2.0f}, {"j", true}, {"o", Array{Object{{"d", Array{1.5f, -2.0f, 0.0f}}}, -70000}}};
    const Message decoded = Decode(Encode({Op::Extension, 7, "17", data})).value();
    EXPECT_EQ(decoded.id, 7);
    EXPECT_EQ(decoded.text, "17");
    EXPECT_TRUE(decoded.data == data);
    EXPECT_EQ(decoded.data.Find<int>("l"), nullptr);
    EXPECT_EQ(decoded.data.Find<float>("c"), nullptr);
}

TEST(MessageTest, MalformedFramesAreRefused) {
    // An array of four members, holding op 10, id 1 and an empty text, so that the cases below
    // mostly need to add the data.
    const std::string head = "\x94\x0a\x01\xa0";
    // Shows that the head itself is acceptable; otherwise the refusals below could all come from
    // it.
    ASSERT_TRUE(Decode(Framed(head + "\x81\xa1k\x01")));
    // Every kind and width that a frame may hold, nested as deeply as it may be.
    const std::string kinds =
        "\x9c\xc2\xc3\xca\x3f\x80\x00\x00\xcc\xff\xcd\xff\xff\xce\x7f\xff\xff\xff"
        "\xd0\x80\xd3\xff\xff\xff\xff\x80\x00\x00\x00\xd9\x01x\xda\x00\x00\xe0\xdc\x00\x00"s;
    // With the frame's array as level 1 and the data map as level 2, nine arrays reach level 11
    // and the inner map level 12. One more array, as tried below, makes 13 and must be refused.
    const std::string deepest = std::string(9, '\x91') + "\x81\xa1k\x01";
    const std::optional<Message> full = Decode(Framed(head + "\x82\xa1k" + kinds + "\xa1n" + deepest));
    ASSERT_TRUE(full);
    // This element is written in eight bytes but its value is -2147483648, which still fits: the
    // value decides, not the width. The case "below 32 bits" is one less.
    EXPECT_EQ(full->data.Get<Array>("k").at(7), Value(std::numeric_limits<std::int32_t>::min()));
    EXPECT_FALSE(Decode(Framed(head + "\x81\xa1n\x91" + deepest)));
    // Framed writes the real size of each payload, so the length prefix agrees with it and the
    // refusal has to come from the payload.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no array", "\x01"},
        {"three members", "\x93\x0a\x01\xa0"},
        {"text for op", "\x94\xa0\x01\xa0\x80"},
        {"array for data", head + "\x90"},
        {"number for data", head + "\x00"},
        {"number for data, followed by a field", head + "\x01\xa1k\x01"},
        {"cut short", head + "\x81\xa1k"},
        {"bytes after the end", head + "\x80\x01"},
        {"number for key", head + "\x81\x01\x01"},
        {"object for key", head + "\x81\x80\x01"},
        {"nil", head + "\x81\xa1k\xc0"},
        {"double", head + "\x81\xa1k\xcb" + std::string(8, '\0')},
        {"bytes", head + "\x81\xa1k\xc4\x01\x00"s},
        {"extension", head + "\x81\xa1k\xd4\x01\x00"s},
        {"text cut short", head + "\x81\xa1k\xa5"
                                  "abc"},
        {"float cut short", head + "\x81\xa1k\xca\x00"s},
        {"below 32 bits", head + "\x81\xa1k\xd3\xff\xff\xff\xff\x7f\xff\xff\xff"s},
        {"65 fields", head + "\xde\x00\x41"s},
        {"number for key deep down", head + "\x81\xa1k\x81\x01\x01"},
        {"beyond 32 bits", head + "\x81\xa1k\xce\xff\xff\xff\xff"},
        {"array of four billion", head + "\x81\xa1k\xdd\xff\xff\xff\xff"},
        {"nested too deeply", head + "\x81\xa1k" + std::string(20, '\x91') + "\x01"},
    };
    for (const auto& [what, payload] : cases) EXPECT_FALSE(Decode(Framed(payload))) << what;
}

/// What a frame may hold, told from the general parser's tree rather than from the bytes.
bool IsDataValue(const msgpack::object& value, int depth) {
    using msgpack::type::object_type;
    switch (value.type) {
        case object_type::BOOLEAN:
        case object_type::FLOAT32:
        case object_type::STR:
            return true;
        case object_type::POSITIVE_INTEGER:
            // The parser keeps non-negative integers as unsigned 64-bit and negative ones as
            // signed, so each sign needs a check against just one end of the 32-bit range.
            return value.via.u64 <= std::numeric_limits<std::int32_t>::max();
        case object_type::NEGATIVE_INTEGER:
            return value.via.i64 >= std::numeric_limits<std::int32_t>::min();
        case object_type::ARRAY:
            if (depth > kDeepestNesting) return false;
            for (std::uint32_t index = 0; index < value.via.array.size; ++index) {
                if (!IsDataValue(value.via.array.ptr[index], depth + 1)) return false;
            }
            return true;
        case object_type::MAP:
            if (depth > kDeepestNesting || value.via.map.size > kMostFields) return false;
            for (std::uint32_t index = 0; index < value.via.map.size; ++index) {
                const msgpack::object_kv& field = value.via.map.ptr[index];
                if (field.key.type != object_type::STR || !IsDataValue(field.val, depth + 1)) return false;
            }
            return true;
        default:
            return false;
    }
}

bool IsWellFormed(const std::string& frame) {
    using msgpack::type::object_type;
    // Must come before the subtraction below, which is unsigned and would wrap around for a frame
    // shorter than its prefix.
    if (frame.size() <= kLengthBytes) return false;
    const std::string_view payload(frame.data() + kLengthBytes, frame.size() - kLengthBytes);
    std::size_t offset = 0;
    msgpack::object_handle tree;
    try {
        // Without limits it believes the counts of a spoiled frame and asks for gigabytes.
        const std::size_t most = payload.size();
        // An array element takes at least one byte, so no honest count exceeds the payload's size.
        // A breached limit throws, as cut-off input does, and both count as not well formed.
        tree = msgpack::unpack(payload.data(), payload.size(), offset, nullptr, nullptr,
                               msgpack::unpack_limit(most, kMostFields, most, most, most, 64));
    } catch (const std::exception&) {
        return false;
    }
    const msgpack::object& top = tree.get();
    // The parser stops after one complete value, so leftover bytes show as an offset short of the
    // end. The type is tested before the size because the array is one member of a union.
    if (offset != payload.size() || top.type != object_type::ARRAY || top.via.array.size != 4) return false;
    const msgpack::object* members = top.via.array.ptr;
    const auto isInteger = [](const msgpack::object& member) {
        return (member.type == object_type::POSITIVE_INTEGER || member.type == object_type::NEGATIVE_INTEGER) &&
               IsDataValue(member, 2);
    };
    // Op and id must fit 32 bits like any integer in the data. The data starts at depth 2 because
    // the array around it is level 1.
    return isInteger(members[0]) && isInteger(members[1]) && members[2].type == object_type::STR &&
           members[3].type == object_type::MAP && IsDataValue(members[3], 2);
}

/// Draws from [min, end).
struct Draw {
    std::mt19937 engine;

    // The distribution includes both its ends, hence end - 1; min must be less than end.
    int Below(int min, int end) { return std::uniform_int_distribution<int>(min, end - 1)(engine); }
    int Below(int end) { return Below(0, end); }
};

// Cases 0 to 3 are plain values and the rest are containers, which are no longer drawn past the
// deepest level, so the recursion ends. The caller passes 2 for values that IsDataValue sees at
// level 3, so a container can land one level too deep and give a frame to refuse.
Value MakeValue(Draw& random, int depth) {
    switch (random.Below(depth > kDeepestNesting ? 4 : 6)) {
        case 0:
            return random.Below(2) == 1;
        case 1: {
            const int widths[] = {0, 7, 8, 15, 16, 31};
            const int shift = widths[random.Below(6)];
            // Spreads the numbers over the encoded integer widths. The largest shift is 31 / 2 =
            // 15, so the extreme is -32768 * 32768 = -2^30, which does not overflow.
            return static_cast<std::int32_t>(random.Below(-(1 << 15), 1 << 15)) * (1 << (shift / 2));
        }
        case 2:
            // Eighths are exact in a float, and some come out whole, such as 16 / 8.
            return static_cast<float>(random.Below(-1000, 1000)) / 8;
        case 3:
            // One text in four may reach 299 characters, since MessagePack changes its length
            // header above 31 and again above 255.
            return std::string(static_cast<std::size_t>(random.Below(random.Below(4) == 0 ? 300 : 20)), 'x');
        case 4: {
            Array array;
            for (int count = random.Below(5); count > 0; --count) array.push_back(MakeValue(random, depth + 1));
            return array;
        }
        default: {
            Object object;
            for (int count = random.Below(5); count > 0; --count) {
                object.Put(std::string(1, static_cast<char>('a' + count)), MakeValue(random, depth + 1));
            }
            return object;
        }
    }
}

// The checker reads the bytes itself, for speed; it has to agree with the general parser on every frame.
TEST(MessageTest, TheCheckAgreesWithTheGeneralParser) {
    // The fixed seed repeats the same frames on each run with the same standard library, so a
    // reported round can be reproduced.
    Draw random{std::mt19937(7)};
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Object data;
        for (int count = random.Below(6); count > 0; --count) {
            data.Put(std::string(static_cast<std::size_t>(count), 'k'), MakeValue(random, 2));
        }
        std::string frame = Encode({static_cast<Op>(random.Below(-200, 70000)), random.Below(-5, 1 << 20),
                                    std::string(static_cast<std::size_t>(random.Below(40)), 't'), data});
        // Some are nested too deeply already.
        ASSERT_EQ(Inspect(frame).has_value(), IsWellFormed(frame)) << round;
        accepted += IsWellFormed(frame);

        // Then spoiled: a byte changed, some cut away, or some put in.
        const std::size_t at =
            kLengthBytes + static_cast<std::size_t>(random.Below(static_cast<int>(frame.size() - kLengthBytes)));
        switch (random.Below(3)) {
            case 0:
                frame[at] = static_cast<char>(random.Below(256));
                break;
            case 1:
                frame.erase(at, static_cast<std::size_t>(random.Below(1, 4)));
                break;
            default:
                frame.insert(at, 1, static_cast<char>(random.Below(256)));
        }
        // Judged afresh rather than assumed bad: the new byte may equal the old one or give
        // another valid value.
        const bool isWellFormed = IsWellFormed(frame);
        refused += !isWellFormed;
        ASSERT_EQ(Inspect(frame).has_value(), isWellFormed) << round;
    }
    // Agreement would mean little if nearly all frames fell on one side, so both outcomes must be
    // frequent.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
}

TEST(FrameReaderTest, FramesComeOutWholeHoweverTheStreamIsCut) {
    const std::vector<std::string> sent{Encode({Op::Ping, 1}), Encode({Op::Login, 0, std::string(300, 'x')}),
                                        Encode({Op::Logout})};
    const std::string stream = sent[0] + sent[1] + sent[2];
    // A piece of 1 splits even the length prefix, while 1000 hands over all three frames at once.
    for (const std::size_t piece : {1, 3, 11, 320, 1000}) {
        FrameReader reader;
        std::vector<std::string> received;
        // Copies the frame into a string of its own, then returns true because the stored frame is
        // not empty.
        const auto keep = [&](std::string_view frame) { return !received.emplace_back(frame).empty(); };
        for (std::size_t at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(reader.Feed(stream.substr(at, piece), keep));
        EXPECT_EQ(received, sent);
        EXPECT_EQ(reader.GetPendingBytes(), 0u);
        // The prefix announces 0x7f000000 bytes, about two billion, and must be refused from those
        // four bytes alone.
        EXPECT_FALSE(reader.Feed("\x7f\0\0\0"s, keep));
    }
}

}  // namespace
}  // namespace net
