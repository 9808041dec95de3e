#include "net/Message.hpp"

#include <gtest/gtest.h>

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
