/*
 * Lays out short texts and checks where lines break, how they are aligned, how far a text shrinks
 * to fit and which font face draws each character. Widths are taken from MeasureText instead of
 * being written as numbers, so the cases hold whatever the fonts' metrics are. The locale is part
 * of the input, as it changes which face is preferred.
 */
#include "runtime/render/TextLayout.hpp"

#include <gmock/gmock.h>

#include "runtime/text/Locale.hpp"
#include "runtime/text/Utf8.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using TextLayoutTest = RuntimeTest;

/// The characters that show, line by line.
std::vector<std::string> LinesOf(const rt::TextLayout& layout) {
    // A change of baseline starts a new line. Spaces yield no glyph, so "hold the" reads
    // "holdthe". The first glyph must not lie at y = -1, or there would be no line to append to.
    std::vector<std::string> lines;
    float baseline = -1;
    for (const auto& glyph : layout.GetGlyphs()) {
        if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) lines.emplace_back();
        rt::utf8::Append(lines.back(), glyph.character);
    }
    return lines;
}

int FaceOf(std::string_view character) { return rt::TextLayout(character, {}).GetGlyphs().at(0).face; }

TEST_F(TextLayoutTest, BreaksLinesWhereTheScriptAllows) {
    // The wrap width is that of widestLine. A hyphen stays on its line, a word too long for any
    // line splits anywhere, and Korean breaks at spaces only. Japanese may break between
    // characters, but no line may begin with "。", so を moves down with it although it would have
    // fitted.
    const struct {
        std::string text;
        std::string widestLine;
        std::vector<std::string> lines;
    } cases[] = {
        {"hold the line", "hold the", {"holdthe", "line"}}, {"one\ntwo", "one two three", {"one", "two"}},
        {"well-armed", "well-arm", {"well-", "armed"}},     {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"敵の像を壊せ", "敵の像を", {"敵の像を", "壊せ"}}, {"敵の像を。壊せ", "敵の像を", {"敵の像", "を。壊せ"}},
        {"적의 동상을", "적의 동상", {"적의", "동상을"}},
    };
    for (const auto& [text, widestLine, lines] : cases) {
        const float width = rt::MeasureText(widestLine, 20);
        const rt::TextLayout layout(text, {.size = 20, .wrapWidth = width});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_LE(layout.GetSize().x, width + 0.01f) << text;
    }
}

TEST_F(TextLayoutTest, AlignsShortLinesWithinTheBlock) {
    const float spare = rt::MeasureText("wide line", 20) - rt::MeasureText("a", 20);
    const auto startOfLastLine = [](rt::TextAlign align) {
        return rt::TextLayout("wide line\na", {.size = 20, .align = align}).GetGlyphs().back().origin.x;
    };
    EXPECT_FLOAT_EQ(startOfLastLine(rt::TextAlign::Left), 0);
    EXPECT_FLOAT_EQ(startOfLastLine(rt::TextAlign::Center), spare / 2);
    EXPECT_FLOAT_EQ(startOfLastLine(rt::TextAlign::Right), spare);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWord) {
    const float width = rt::MeasureText("Reinforcements", 30);
    // The word fits at size 30, so the search from 40 down must end just there: above 28, or it
    // gave away too much, and at most 30 but for rounding.
    const auto fitted = rt::TextLayout::Fitted("Reinforcements", {.size = 40, .wrapWidth = width}, {width, 500}, 10);
    EXPECT_EQ(fitted.GetLineCount(), 1);
    EXPECT_THAT(fitted.GetFontSize(), testing::AllOf(testing::Gt(28), testing::Le(30.01f)));

    // Not even size 10 fits into 5 by 5, and the lower limit is returned all the same.
    EXPECT_EQ(rt::TextLayout::Fitted("Reinforcements", {.size = 40}, {5, 5}, 10).GetFontSize(), 10);
}

TEST_F(TextLayoutTest, FallsBackCharacterByCharacter) {
    const int latin = FaceOf("A");
    EXPECT_EQ(FaceOf("ệ"), latin);
    EXPECT_EQ(FaceOf("像"), latin);
    EXPECT_NE(FaceOf("Ж"), latin);
    EXPECT_NE(FaceOf("한"), latin);

    rt::SetLocale("zh");
    // 像 is also in the face that draws "A", but Chinese text must take it from the face that has
    // 们, so that one text does not mix two designs.
    EXPECT_EQ(FaceOf("像"), FaceOf("们"));
    EXPECT_NE(FaceOf("像"), latin);

    // Each language of the game, with its hardest letters, in every weight.
    const char* const samples[] = {
        "Größe çà œuvre ñ ã õ ğ ş İ ı",    // Latin
        "Щит, ёж и съешь",                 // Cyrillic
        "Thắng lợi được đội quân",         // Vietnamese
        "胜利属于勇敢的军队",              // Chinese
        "勝利はゆうかんなグンタイのもの",  // Japanese
        "승리는 용감한 군대의 것",         // Korean
    };
    // The locale changes the order of the faces, so each language's sample has to be complete
    // under the other locales too.
    for (const std::string_view locale : {"en", "zh", "ja", "ko"}) {
        rt::SetLocale(locale);
        for (const char* sample : samples) {
            for (const rt::FontWeight weight : {rt::FontWeight::Medium, rt::FontWeight::Bold, rt::FontWeight::Black}) {
                EXPECT_FALSE(rt::TextLayout(sample, {.weight = weight}).MissesGlyph()) << sample << " in " << locale;
            }
        }
    }
}

}  // namespace
