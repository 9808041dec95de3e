#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.hpp"

namespace rt {

enum class FontWeight { Medium, Bold, Black };
enum class TextAlign { Left, Center, Right };

/// What decides the shape of a text. Lengths are in the units of whoever draws it.
struct TextFormat {
    float size = 20;  ///< The height of the font's em square.
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;  ///< How lines of different lengths sit in the block.
    float wrapWidth = 0;                  ///< 0: lines end only at line feeds.
    float lineSpacing = 1.25f;            ///< The height of a line in ems.

    bool operator==(const TextFormat&) const = default;
};

/// How a text is coloured. The outline and the shadow lie outside the measured block.
struct TextPaint {
    Color color;
    Color outlineColor = kBlack;  ///< Its alpha is multiplied by that of `color`.
    float outlineWidth = 0;
    float shadowDrop = 0;  ///< Repeats the outline this far below.
};

/// A text broken into lines, with each character placed and given a font that has it. It is the same at every
/// screen size and needs no window; the current locale picks between Chinese and Japanese forms.
/// Making one costs a look-up per character: keep it while the text stands.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        int face;
        Vec2 origin;  ///< On the baseline, from the block's bottom left.
    };

    TextLayout() = default;

    /// Lines break at spaces, after hyphens and between Chinese or Japanese characters; a word that is too long
    /// for a line of its own is split. Bytes that are not UTF-8 show as the replacement character.
    TextLayout(std::string_view text, const TextFormat& format);

    /// The largest layout from `format.size` down to `smallestSize` that fits `room` without splitting a word.
    static TextLayout Fitted(std::string_view text, TextFormat format, Vec2 room, float smallestSize);

    /// The longest line by the height of all lines.
    Vec2 GetSize() const { return size_; }
    int GetLineCount() const { return lineCount_; }
    float GetFontSize() const { return fontSize_; }
    const std::vector<Glyph>& GetGlyphs() const { return glyphs_; }
    /// Whether a character shows as a box because no font has it.
    bool MissesGlyph() const;

private:
    std::vector<Glyph> glyphs_;
    Vec2 size_;
    float fontSize_ = 0;
    int lineCount_ = 0;
    bool splitsWord_ = false;
};

/// The sum of the characters' advances, spaces included.
float MeasureText(std::string_view text, float size, FontWeight weight = FontWeight::Black);

}  // namespace rt
