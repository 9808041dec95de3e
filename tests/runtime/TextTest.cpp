/*
 * Checks how values become text and back: number formats, strict parsing, UTF-8, dates and
 * localised texts. Format writes the same in every language, whereas Readable and Localize yield a
 * LocalText that is put into words only by Resolve, under the locale of that moment. The date
 * cases set a time zone for their scope, since local time decides what ToIso shows.
 */
#include <gmock/gmock.h>

#include "runtime/text/DateTime.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/text/Utf8.hpp"
#include "support/RuntimeTest.hpp"
#include "support/TimeZone.hpp"

namespace rt {
namespace {

TEST(Format, StylesNumbers) {
    // Halves round away from zero: 14.5% gives 15% and 2.5 gives 3. A result that rounds to zero
    // loses its minus. An argument that itself contains "{0}" is inserted as it is and not filled
    // again, and braces that form no valid place are kept.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:D2}:{1:D2}", 5, 123), "05:123"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:N0} {1:N0} {2:N0}", 999, 1000, -1234567), "999 1,000 -1,234,567"},
        {Format("{0:P0} {1:P0} {2:P0}", 1 / 19.0f, 0.145f, 1), "5% 15% 100%"},
        {Format("{0:00}s {1:0.000} {2:0.##}", 7, 1.5f, 2.50), "07s 1.500 2.5"},
        {Format("{0:F0} {1:F1}", 2.5, -0.01), "3 0.0"},
        {Format("{0} {1} {2}", 0.1f, 2.0f, true), "0.1 2 True"},
        {Format("{1}{0}{1}", "a", std::string("{0}")), "{0}a{0}"},
        {Format("{{{0}}} {1} {x} {", 1), "{1} {1} {x} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Strings, ParsingTakesOnlyWholeValuesThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than the largest int. Overflow yields no value instead of a clamped
    // one.
    for (const char* text : {"", "12a", "1.5", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_EQ(EscapeUriComponent("a b&c=é\n"), "a%20b%26c%3D%C3%A9%0A");
}

TEST(Utf8, RoundTripsAndSurvivesMalformedBytes) {
    // The characters take one, two, three and four bytes, so PopBack has to remove four bytes
    // here, not one.
    std::string text = "aя語😀";
    EXPECT_EQ(utf8::Decode(text), U"aя語😀");
    EXPECT_EQ(utf8::Encode(U"aя語😀"), text);
    utf8::PopBack(text);
    EXPECT_EQ(text, "aя語");
    // A stray continuation, an overlong form, a surrogate, a cut-off sequence.
    for (const char* bytes : {"\x80z", "\xC0\xAFz", "\xED\xA0\x80z", "\xE8\xAAz"}) {
        // A whole malformed sequence becomes a single U+FFFD, even the three bytes of the
        // surrogate, and the character after it survives. The z also ends the hex escape, as it is
        // no hex digit.
        EXPECT_EQ(utf8::Decode(bytes), U"\uFFFDz");
    }
}

TEST(DateTime, PackedTextIsTheSameInEveryZone) {
    // POSIX zone names count westwards: "AAA-9" is nine hours ahead of UTC, "BBB+3:30" three and a
    // half behind.
    for (const char* name : {"UTC0", "AAA-9", "BBB+3:30"}) {
        const TimeZone zone(name);
        const DateTime moment = DateTime::FromUtc({2024, 1, 1});
        EXPECT_EQ(moment.ToPackedText(), "-8584975396854775808");
        EXPECT_EQ(DateTime::FromPackedText(moment.ToPackedText()), moment);
        EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
        // The unset value is written as year 1 without an offset, and reading that text gives an
        // unset value again.
        EXPECT_FALSE(DateTime::FromIso("0001-01-01T00:00:00").IsSet());
    }
    EXPECT_THROW(DateTime::FromPackedText("soon"), std::invalid_argument);
}

TEST(DateTime, IsoTextShowsLocalTimeWithItsOffset) {
    // Standard time is UTC-03:30, and daylight time one hour ahead, from the last Sunday of March
    // to that of October. So 01:00Z on 29 February shows as 21:30 on the 28th, and Date() cuts to
    // midnight of that local day.
    const TimeZone zone("STD+3:30DST,M3.5.0,M10.5.0");
    const DateTime winter = DateTime::FromIso("2024-02-29T01:00:00.25Z");
    EXPECT_EQ(winter.ToIso(), "2024-02-28T21:30:00.25-03:30");
    EXPECT_EQ(DateTime::FromIso(winter.ToIso()), winter);
    EXPECT_EQ(winter.Date().ToIso(), "2024-02-28T00:00:00-03:30");
    // Without an offset the text is taken as local time, in July at -02:30. The seconds may be
    // left out.
    EXPECT_EQ(DateTime::FromIso("2024-07-01T12:00").ToIso(), "2024-07-01T12:00:00-02:30");
    for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00:00+", "2024-01-01x"}) {
        EXPECT_THROW(DateTime::FromIso(text), std::invalid_argument) << text;
    }
}

using LocaleTest = RuntimeTest;
using testing::HasSubstr;

TEST_F(LocaleTest, FallsBackToEnglishAndThenToTheKey) {
    const std::string english = TextOf("loading");
    EXPECT_NE(english, "loading");
    SetLocale("../no-such-language");
    EXPECT_EQ(TextOf("loading"), english);
    EXPECT_EQ(TextOf("no_such_key"), "no_such_key");
    EXPECT_TRUE(WasLogged("no_such_key"));
}

TEST_F(LocaleTest, EachLanguageWritesANumberOneWayWhereverItStands) {
    struct Case {
        const char* code;
        const char* amount;
        const char* fraction;
    };
    // Grouping, decimal sign and rounding depend on the language alone, whether or not the place
    // names a format. Russian groups with a no-break space, which keeps a number on one line.
    for (const Case& expected :
         {Case{"en", "150,000 | -7,800 | 42 | 1.5 | 2.0 | 12,345.68 | 1,234.5", "1.5"},
          Case{"ja", "150,000 | -7,800 | 42 | 1.5 | 2.0 | 12,345.68 | 1,234.5", "1.5"},
          Case{"de", "150.000 | -7.800 | 42 | 1,5 | 2,0 | 12.345,68 | 1.234,5", "1,5"},
          Case{"ru", "150\u00a0000 | -7\u00a0800 | 42 | 1,5 | 2,0 | 12\u00a0345,68 | 1\u00a0234,5", "1,5"}}) {
        SetLocale(expected.code);
        EXPECT_EQ(
            Readable("{0} | {1} | {2} | {3} | {4:0.0} | {5:N2} | {6}", 150000, -7800, 42, 1.5f, 2.0f, 12345.678, 1234.5)
                .Resolve(),
            expected.amount)
            << expected.code;
        // A text's places are filled the same way.
        EXPECT_THAT(Localize("skill_miner_training_description", 1.5f).Resolve(), HasSubstr(expected.fraction))
            << expected.code;
    }
    // What is written for a machine reads the same in every language.
    EXPECT_EQ(Format("{0} {1} {2:0.0}", 150000, 1.5f, 2.0f), "150000 1.5 2.0");
}

TEST_F(LocaleTest, AComposedTextIsWrittenAnewInTheLanguageOfTheMoment) {
    // The nested gold text and the number 7800 must both be kept unresolved: the same object gives
    // "7,800" now and "7.800" after the change to German.
    const LocalText text = Localize("loading") + " " + Readable("{0} {1}", 7800, Localize("gold"));
    EXPECT_FALSE(text.IsFixed());
    const std::string english = text.Resolve();
    EXPECT_EQ(english, TextOf("loading") + " 7,800 " + TextOf("gold"));
    SetLocale("de");
    EXPECT_EQ(text.Resolve(), TextOf("loading") + " 7.800 " + TextOf("gold"));
    EXPECT_NE(text.Resolve(), english);
    EXPECT_TRUE((LocalText("a") + "b").IsFixed());
}

}  // namespace
}  // namespace rt
