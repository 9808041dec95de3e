/*
 * Keeps a text, composed anew when the language changes, and shapes it on demand in three cached
 * forms: unwrapped and wrapped ones for measuring, and one fitted to the box for drawing and for
 * finding flaws. GetText comes first in each of these paths, because it is what notices a new
 * language and drops outdated layouts. A cached layout is made again when its room no longer
 * matches, so resizing the box needs no notice.
 */
#include "runtime/ui/Label.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/render/Painter.hpp"

namespace rt::ui {
namespace {

constexpr float kSmallestSize = 6;
constexpr float kSmallestLegibleSize = 10;
/// Below this share of its style's size a label reads as a mistake beside its neighbours, however large it still is.
constexpr float kSmallestShare = 0.6f;
/// Sizes go through several float sums on their way into a box; a text that fits must not lose by their rounding.
constexpr float kTolerance = 0.05f;

// True for "house_ad_mark"; false for "Play", and for an empty text, which has no underscore.
bool LooksLikeKey(std::string_view text) {
    const auto isKeyCharacter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    return text.find('_') != std::string_view::npos && std::all_of(text.begin(), text.end(), isKeyCharacter);
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : color(style.color), style_(style), text_(std::move(text)) {}

// The locale is noted before composing, so a new language costs one Resolve even if the text comes
// out the same.
const std::string& Label::GetText() const {
    if (!compose_.IsFixed() && locale_ != GetLocale()) {
        locale_ = GetLocale();
        if (std::string text = compose_.Resolve(); text != text_) Change(std::move(text));
    }
    return text_;
}

Label& Label::SetText(const LocalText& text) {
    compose_ = text;
    locale_ = GetLocale();
    // An unchanged text keeps its layouts, which makes it cheap to set the same text every frame.
    if (std::string shown = text.Resolve(); shown != text_) Change(std::move(shown));
    return *this;
}

void Label::Change(std::string text) const {
    text_ = std::move(text);
    unwrapped_.reset();
    wrapped_.reset();
    fitted_.reset();
}

Label& Label::SetStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    // The text stays, but size and weight shape the layouts, so all three have to go.
    Change(text_);
    return *this;
}

Label& Label::Aligned(Vec2 point) {
    alignment = point;
    return *this;
}

Label& Label::Wrapping() {
    wraps = true;
    return *this;
}

TextFormat Label::GetFormat(float wrapWidth) const {
    TextFormat format{.size = style_.size, .weight = style_.weight, .wrapWidth = wrapWidth};
    if (alignment.x < kCenter.x) format.align = TextAlign::Left;
    if (alignment.x > kCenter.x) format.align = TextAlign::Right;
    return format;
}

const TextLayout& Label::GetFreeLayout(std::optional<Shaped>& cache, float wrapWidth) const {
    const std::string& text = GetText();
    if (!cache || cache->room.x != wrapWidth) {
        const TextFormat format = GetFormat(wrapWidth);
        cache = {{wrapWidth, 0}, format.align, TextLayout(text, format)};
    }
    return cache->layout;
}

const TextLayout& Label::GetFittedLayout() const {
    const std::string& text = GetText();
    const Vec2 room = GetSize() + Vec2{kTolerance, kTolerance};
    const TextFormat format = GetFormat(room.x);
    if (!fitted_ || fitted_->room != room || fitted_->align != format.align) {
        // The lower limit must not exceed the style's own size: a style of 20 may shrink to 6, one
        // of 4 stays at 4.
        fitted_ = {room, format.align, TextLayout::Fitted(text, format, room, std::min(kSmallestSize, format.size))};
    }
    return fitted_->layout;
}

float Label::MeasureWidth() const { return GetFreeLayout(unwrapped_, 0).GetSize().x; }

float Label::MeasureHeight(float width) const {
    // Wraps at the same width as GetFittedLayout, tolerance included, so the height is measured
    // for the line breaks that get drawn.
    return (wraps ? GetFreeLayout(wrapped_, width + kTolerance) : GetFreeLayout(unwrapped_, 0)).GetSize().y;
}

std::vector<std::string> Label::FindFlaws() const {
    std::vector<std::string> flaws;
    if (GetText().empty()) return flaws;

    const TextLayout& layout = GetFittedLayout();
    const Vec2 excess = layout.GetSize() - GetSize();
    if (std::max(excess.x, excess.y) > 1) flaws.emplace_back("cut off");
    if (layout.GetFontSize() < kSmallestLegibleSize) flaws.emplace_back("too small");
    // A style of 20 shown at 11 is reported here as 55%, though 11 still passes as legible above.
    if (layout.GetFontSize() < style_.size * kSmallestShare) {
        flaws.emplace_back(fmt::format("shrunk to {:.0f}%", 100 * layout.GetFontSize() / style_.size));
    }
    if (LooksLikeKey(text_) || text_.find("{0") != std::string::npos) flaws.emplace_back("raw key");
    if (layout.MissesGlyph()) flaws.emplace_back("missing glyph");
    return flaws;
}

void Label::Draw(const Brush& brush) {
    if (GetText().empty() || color.a <= 0) return;
    const TextLayout& layout = GetFittedLayout();
    const TextStyle style = style_.Sized(layout.GetFontSize());
    // Alignment shares out the spare room: at 0.5 a text 60 wide in a box of 100 starts 20 from
    // the left.
    const Vec2 corner = GetRect().Min() + (GetSize() - layout.GetSize()) * alignment;
    brush.painter.DrawText(brush.toScreen, layout, corner,
                           {color * brush.tint, style.outlineColor, style.outlineWidth, style.shadowDrop});
}

}  // namespace rt::ui
