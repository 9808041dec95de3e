/*
 * Holds the typed text as whole code points, so that the caret and the length limit count
 * characters and not bytes, and encodes it to UTF-8 for layout and signals. The router's focus
 * decides whether the caret shows; a tap asks for that focus, while Enter in a single line, Escape
 * and disabling give it up. The caret index stays between 0 and the length, which the insertions
 * and erasures rely on.
 */
#include "runtime/ui/TextField.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/text/Utf8.hpp"
#include "runtime/ui/Interface.hpp"

namespace rt::ui {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;

}  // namespace

TextField::TextField(Picture picture, const TextStyle& style) : Chained(picture), style(style) { takesTaps = true; }

std::string TextField::GetText() const { return utf8::Encode(characters_); }

void TextField::SetText(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    Insert(text);
}

bool TextField::HasFocus() const { return GetInterface().GetRouter().GetFocus() == this; }

void TextField::Insert(std::string_view text) {
    for (const char32_t character : utf8::Decode(text)) {
        // Control characters are dropped, so "a", a line break and "b" pasted into a single-line
        // field become "ab". Past maxLength the rest of the text is ignored.
        const bool isPrintable = character >= U' ' || (character == U'\n' && isMultiline);
        if (isPrintable && characters_.size() < maxLength) characters_.insert(caret_++, 1, character);
    }
}

void TextField::Edit(const InputEvent& event) {
    const std::size_t lengthBefore = characters_.size();
    secondsSinceEdit_ = 0;
    Insert(event.text);
    switch (event.key) {
        case Key::Backspace:
            if (caret_ > 0) characters_.erase(--caret_, 1);
            break;
        case Key::Delete:
            // With the caret at the end this erases nothing, since a string allows its own length
            // as the position.
            characters_.erase(caret_, 1);
            break;
        case Key::Left:
            if (caret_ > 0) --caret_;
            break;
        case Key::Right:
            if (caret_ < characters_.size()) ++caret_;
            break;
        case Key::Home:
            caret_ = 0;
            break;
        case Key::End:
            caret_ = characters_.size();
            break;
        case Key::Enter:
            if (isMultiline) {
                Insert("\n");
            } else {
                // The focus goes first, so a handler of onSubmit can give it to another field, or
                // back to this one, and have that last.
                GetInterface().GetRouter().SetFocus(nullptr);
                onSubmit(GetText());
            }
            break;
        case Key::Escape:
            GetInterface().GetRouter().SetFocus(nullptr);
            break;
        default:
            break;
    }
    // Caret moves leave the length alone and so raise nothing.
    if (characters_.size() != lengthBefore) onChanged(GetText());
}

void TextField::Draw(const Brush& brush) {
    Image::Draw(brush);
    const Rect room = padding.Inside(GetRect());
    const TextFormat format{style.size, style.weight, TextAlign::Left, isMultiline ? room.width : 0};
    const float lineHeight = format.size * format.lineSpacing;

    // The caret stands where one more character would go.
    const TextLayout upToCaret(utf8::Encode(characters_.substr(0, caret_)) + "|", format);
    // The added bar means there is a last glyph even in an empty field. The y is the bottom of the
    // caret's line, counted down from the top of the text. With x at 230 in a room 200 wide, the
    // text below moves 32 to the left, caret width included.
    const Vec2 caret{upToCaret.GetGlyphs().back().origin.x, -upToCaret.GetSize().y};

    // The text moves as far as it takes to keep the caret in view.
    const Vec2 topLeft{room.x - std::max(0.0f, caret.x + kCaretWidth - room.width),
                       isMultiline ? std::max(room.Max().y, room.y - caret.y) : room.Center().y + lineHeight / 2};

    const TextLayout layout(GetText(), format);
    const Color ink = style.color * brush.tint;
    brush.painter.PushClip(brush.toScreen, room);
    // The corner passed is the lower left one, hence the height taken off the top.
    brush.painter.DrawText(brush.toScreen, layout, topLeft - Vec2{0, layout.GetSize().y},
                           {ink, style.outlineColor, style.outlineWidth, style.shadowDrop});
    // Visible at 0.3 seconds, hidden at 0.7, visible again at 1.2. Edits reset the time, so the
    // caret stays lit during typing.
    if (HasFocus() && std::fmod(secondsSinceEdit_, kBlinkSeconds) < kBlinkSeconds / 2) {
        brush.painter.Fill(brush.toScreen, {topLeft.x + caret.x, topLeft.y + caret.y, kCaretWidth, lineHeight}, ink);
    }
    brush.painter.PopClip();
}

void TextField::OnRelease(bool tapped) {
    if (!tapped || !GroupsAllowUse(GetNode())) return;
    GetInterface().GetRouter().SetFocus(this);
    caret_ = characters_.size();
    secondsSinceEdit_ = 0;
}

void TextField::OnUpdate() {
    secondsSinceEdit_ += GetClock().UnscaledDelta();
    if (placeholder) placeholder->SetVisible(characters_.empty() && !HasFocus());
}

void TextField::OnDisable() {
    // Only its own focus is cleared; another field that holds it keeps it.
    if (HasFocus()) GetInterface().GetRouter().SetFocus(nullptr);
}

}  // namespace rt::ui
