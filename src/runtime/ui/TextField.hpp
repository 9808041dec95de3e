#pragma once

#include <string>

#include "runtime/core/Signal.hpp"
#include "runtime/ui/Image.hpp"
#include "runtime/ui/Label.hpp"

namespace rt {
struct InputEvent;
}

namespace rt::ui {

/// An image that the player can type on. A tap gives it the focus; Escape or a tap elsewhere takes it away.
class TextField final : public Chained<TextField, Image> {
public:
    TextField(Picture picture, const TextStyle& style);

    TextStyle style;
    Margins padding{12, 8};
    /// In characters.
    std::size_t maxLength = 200;
    /// Wraps, and takes Enter as a new line.
    bool isMultiline = false;
    /// Shown while it is empty and without the focus.
    Ref<Box> placeholder;

    /// Raised by what the player types, not by `SetText`.
    Signal<const std::string&> onChanged;
    /// Raised by Enter in a field of one line.
    Signal<const std::string&> onSubmit;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool HasFocus() const;
    /// Applies a key or typed text.
    void Edit(const InputEvent& event);

    void Draw(const Brush& brush) override;
    void OnRelease(bool tapped) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Insert(std::string_view text);

    std::u32string characters_;
    std::size_t caret_ = 0;
    float secondsSinceEdit_ = 0;
};

inline TextField& AddTextField(Parent parent, std::string name, Picture picture = {}, const TextStyle& style = {}) {
    return Add<TextField>(parent, std::move(name), picture, style);
}

}  // namespace rt::ui
