#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/render/TextLayout.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/Box.hpp"

namespace rt::ui {

/// The look of a label. Lengths are in canvas units.
struct TextStyle {
    float size = 20;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    float shadowDrop = 0;
    FontWeight weight = FontWeight::Black;

    /// The same look at another size: the outline and the shadow keep their proportion.
    constexpr TextStyle Sized(float newSize) const {
        const float scale = newSize / size;
        return {newSize, color, outlineColor, outlineWidth * scale, shadowDrop * scale, weight};
    }
    constexpr TextStyle Colored(Color newColor) const {
        return {size, newColor, outlineColor, outlineWidth, shadowDrop, weight};
    }
    constexpr TextStyle Outlined(Color newColor) const {
        return {size, color, newColor, outlineWidth, shadowDrop, weight};
    }
};

/// A text that always stays inside its box: it wraps where there is room for another line (a line is 1.25 times the
/// size), and shrinks where there is not. Without a size the box is as large as the text, though a row or a column
/// still squeezes it when it has to.
class Label final : public Chained<Label> {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    Color color;
    /// Where the text lies in a box that is larger than it.
    Vec2 alignment = kCenter;
    /// With a height of `kAuto`: takes more lines instead of shrinking.
    bool wraps = false;

    const std::string& GetText() const;
    /// Shows the text; one that is composed in the language of the moment is composed again after a change of
    /// language, so that every label on screen speaks the language just chosen.
    Label& SetText(const LocalText& text);

    /// Shows the key's text with its places filled, and follows a change of language.
    template <typename... Args>
    Label& SetKey(std::string_view key, const Args&... arguments) {
        return SetText(Localize(key, arguments...));
    }

    const TextStyle& GetStyle() const { return style_; }
    /// Also sets `color`.
    Label& SetStyle(const TextStyle& style);

    Label& Aligned(Vec2 point);
    Label& Wrapping();

    /// What a player would find wrong with it as it stands: "cut off", "too small", "raw key", "missing glyph".
    std::vector<std::string> FindFlaws() const;

    bool IsSqueezable() const override { return size.x < 0; }
    void Draw(const Brush& brush) override;

protected:
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;

private:
    /// A layout, with the room that it was made for.
    struct Shaped {
        Vec2 room;
        TextAlign align;
        TextLayout layout;
    };

    void Change(std::string text) const;
    TextFormat GetFormat(float wrapWidth) const;
    const TextLayout& GetFreeLayout(std::optional<Shaped>& cache, float wrapWidth) const;
    const TextLayout& GetFittedLayout() const;

    TextStyle style_;
    LocalText compose_;
    mutable std::string locale_;
    mutable std::string text_;
    mutable std::optional<Shaped> unwrapped_;
    mutable std::optional<Shaped> wrapped_;
    mutable std::optional<Shaped> fitted_;
};

inline Label& AddLabel(Parent parent, std::string name, std::string text = {}, const TextStyle& style = {}) {
    return Add<Label>(parent, std::move(name), std::move(text), style);
}

}  // namespace rt::ui
