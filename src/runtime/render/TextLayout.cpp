/*
 * Turns a text into placed glyphs, with y up from the block's bottom left. Spell decodes it into
 * letters with their widths, BreakLines cuts these into lines, and the constructor aligns the
 * lines and sets the baselines from the top down. The lines are views into the vector of letters,
 * which must therefore outlive them. Fitted repeats the whole layout at smaller sizes until it
 * fits.
 */
#include "runtime/render/TextLayout.hpp"

#include <span>

#include "runtime/core/Global.hpp"
#include "runtime/render/Fonts.hpp"
#include "runtime/text/Utf8.hpp"

namespace rt {
namespace {

/// How far below the middle of its line the baseline lies, in ems: capitals and figures then look centred.
constexpr float kBaselineDrop = 0.365f;

/// A text measured to its own width must not wrap through rounding.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）」』】〕〉》・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ…,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〔〈《(";

struct Letter {
    char32_t character;
    int face;
    float advance;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0;
};

bool IsSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }

bool CanBreakBetween(char32_t before, char32_t after) {
    // A break falls after a run of spaces and not before it, so the spaces end the old line, where
    // Wrapped drops them.
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    // A hyphen before a digit does not break, which keeps "-5" and "10-20" whole.
    const bool hyphen = before == U'-' && !(after >= U'0' && after <= U'9');
    return hyphen || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<Letter> Spell(std::string_view text, float size, FontWeight weight) {
    std::vector<Letter> letters;
    for (const char32_t character : utf8::Decode(text)) {
        if (character == U'\n') {
            // A newline stays in as a letter without width for BreakLines to find; other control
            // characters, such as tabs, are dropped.
            letters.push_back({character, 0, 0});
        } else if (character >= U' ') {
            const Fonts::Choice choice = Global<Fonts>().Choose(character, weight);
            letters.push_back({character, choice.face, choice.advance * size});
        }
    }
    return letters;
}

float WidthOf(std::span<const Letter> letters) {
    float width = 0;
    for (const Letter& letter : letters) width += letter.advance;
    return width;
}

/// A line that was wrapped leaves its trailing spaces out, so that it centres on what shows.
Line Wrapped(std::span<const Letter> letters) {
    while (!letters.empty() && IsSpace(letters.back().character)) letters = letters.first(letters.size() - 1);
    return {letters, WidthOf(letters)};
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float wrapWidth, bool& splitsWord) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    // The index of the letter that would start the next line; it counts only while it lies beyond
    // begin.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        if (letter.character == U'\n') {
            lines.push_back({letters.subspan(begin, index - begin), width});
            begin = index + 1;
            width = 0;
            continue;
        }
        if (index > begin && CanBreakBetween(letters[index - 1].character, letter.character)) lastBreak = index;

        const bool mayWrap = wrapWidth > 0 && !IsSpace(letter.character);
        // With letters 10 wide and room for 50, "aaa bbb" overflows at its second b: the line
        // "aaa" is cut off and the first b carries over with a width of 10. This repeats because
        // what carries over may still leave too little room; the word is then split at this
        // letter. A letter wider than the room gets a line to itself, and spaces may hang over the
        // edge.
        while (mayWrap && index > begin && width + letter.advance > wrapWidth + kSlack) {
            splitsWord |= lastBreak <= begin;
            const std::size_t end = lastBreak > begin ? lastBreak : index;
            lines.push_back(Wrapped(letters.subspan(begin, end - begin)));
            begin = end;
            width = WidthOf(letters.subspan(begin, index - begin));
        }
        width += letter.advance;
    }
    // Runs even with no letters left, so a text that ends in a newline has an empty last line.
    lines.push_back({letters.subspan(begin), width});
    return lines;
}

float ShareOfSpareWidth(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Center:
            return 0.5f;
        case TextAlign::Right:
            return 1;
    }
    return 0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format) : fontSize_(format.size) {
    if (text.empty()) return;
    const std::vector<Letter> letters = Spell(text, format.size, format.weight);
    const std::vector<Line> lines = BreakLines(letters, format.wrapWidth, splitsWord_);

    const float lineHeight = format.size * format.lineSpacing;
    lineCount_ = static_cast<int>(lines.size());
    size_.y = lineHeight * static_cast<float>(lineCount_);
    for (const Line& line : lines) size_.x = std::max(size_.x, line.width);

    // At size 20 and line spacing 1.2, two lines are 48 high: the first baseline is at 48 - 12 -
    // 7.3 = 28.7 and the second at 4.7.
    float baseline = size_.y - lineHeight / 2 - kBaselineDrop * format.size;
    for (const Line& line : lines) {
        // Lines align within the widest line, not the wrap width: a line of 60 centred under one
        // of 100 starts at 20.
        float pen = (size_.x - line.width) * ShareOfSpareWidth(format.align);
        for (const Letter& letter : line.letters) {
            if (!IsSpace(letter.character)) glyphs_.push_back({letter.character, letter.face, {pen, baseline}});
            pen += letter.advance;
        }
        baseline -= lineHeight;
    }
}

TextLayout TextLayout::Fitted(std::string_view text, TextFormat format, Vec2 room, float smallestSize) {
    constexpr float kShrinkStep = 0.95f;
    // The floor of 1 makes the loop end: each step takes off 5 percent, and without a positive
    // limit the size would only creep towards zero.
    smallestSize = std::max(smallestSize, 1.0f);
    while (true) {
        TextLayout layout(text, format);
        const bool fits = layout.size_.x <= room.x + kSlack && layout.size_.y <= room.y + kSlack;
        // A layout that fits but splits a word is refused too. At the smallest size it is returned
        // whether it fits or not.
        if ((fits && !layout.splitsWord_) || format.size <= smallestSize) return layout;
        format.size = std::max(format.size * kShrinkStep, smallestSize);
    }
}

bool TextLayout::MissesGlyph() const {
    // Spaces are not among the glyphs, so a face that lacks them does not count.
    return std::any_of(glyphs_.begin(), glyphs_.end(),
                       [](const Glyph& glyph) { return !Global<Fonts>().Has(glyph.face, glyph.character); });
}

// Nothing is wrapped, and newlines add no width, so several lines measure as the sum of them all.
float MeasureText(std::string_view text, float size, FontWeight weight) { return WidthOf(Spell(text, size, weight)); }

}  // namespace rt
