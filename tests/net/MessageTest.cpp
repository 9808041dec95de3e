#include "net/Message.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "net/FrameReader.hpp"

namespace net {
namespace {

using namespace std::string_literals;

std::string Framed(const std::string& payload) { return "\0\0\0"s + static_cast<char>(payload.size()) + payload; }

TEST(MessageTest, WholeFloatsStayFloats) {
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
    const std::string head = "\x94\x0a\x01\xa0";
    ASSERT_TRUE(Decode(Framed(head + "\x81\xa1k\x01")));
    // Every kind and width that a frame may hold, nested as deeply as it may be.
    const std::string kinds =
        "\x9c\xc2\xc3\xca\x3f\x80\x00\x00\xcc\xff\xcd\xff\xff\xce\x7f\xff\xff\xff"
        "\xd0\x80\xd3\xff\xff\xff\xff\x80\x00\x00\x00\xd9\x01x\xda\x00\x00\xe0\xdc\x00\x00"s;
    const std::string deepest = std::string(9, '\x91') + "\x81\xa1k\x01";
    const std::optional<Message> full = Decode(Framed(head + "\x82\xa1k" + kinds + "\xa1n" + deepest));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->data.Get<Array>("k").at(7), Value(std::numeric_limits<std::int32_t>::min()));
    EXPECT_FALSE(Decode(Framed(head + "\x81\xa1n\x91" + deepest)));
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no array", "\x01"},
        {"three members", "\x93\x0a\x01\xa0"},
        {"text for op", "\x94\xa0\x01\xa0\x80"},
        {"array for data", head + "\x90"},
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

TEST(FrameReaderTest, FramesComeOutWholeHoweverTheStreamIsCut) {
    const std::vector<std::string> sent{Encode({Op::Ping, 1}), Encode({Op::Login, 0, std::string(300, 'x')}),
                                        Encode({Op::Logout})};
    const std::string stream = sent[0] + sent[1] + sent[2];
    for (const std::size_t piece : {1, 3, 11, 320, 1000}) {
        FrameReader reader;
        std::vector<std::string> received;
        const auto keep = [&](std::string_view frame) { return !received.emplace_back(frame).empty(); };
        for (std::size_t at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(reader.Feed(stream.substr(at, piece), keep));
        EXPECT_EQ(received, sent);
        EXPECT_EQ(reader.GetPendingBytes(), 0u);
        EXPECT_FALSE(reader.Feed("\x7f\0\0\0"s, keep));
    }
}

}  // namespace
}  // namespace net
