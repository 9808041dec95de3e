#pragma once

// Widgets that show a value.

#include "dialogs/kit/Style.hpp"
#include "runtime/ui/Containers.hpp"

namespace Tolvane::kit {

/// An optional icon and a text, side by side. It grows with the text unless it is given a width.
class Tag final : public ui::Chained<Tag, ui::Stack> {
public:
    Tag() : Chained(ui::Axis::Horizontal, 4) {}

    rt::Ref<ui::Image> icon;
    rt::Ref<ui::Label> label;

    void SetText(const rt::LocalText& text) { label->SetText(text); }
    /// No picture hides the icon.
    void SetIcon(rt::Picture newIcon);

    template <typename... Args>
    Tag& SetKey(std::string key, Args... arguments) {
        label->SetKey(std::move(key), arguments...);
        return *this;
    }

    /// Straddles the bottom edge of its parent, as under a cell or an icon button.
    Tag& Hanging() { return Floating().At(ui::kBottom, ui::kCenter); }

protected:
    /// Never narrower than it is high, so that a badge with one figure is round.
    float MeasureWidth() const override { return std::max(Stack::MeasureWidth(), size.y); }
};

/// An icon and a number without a background: a reward, a cost, a statistic.
Tag& Amount(ui::Parent parent, std::string name, rt::Picture icon, rt::LocalText text = {},
            const ui::TextStyle& style = kGolden.Sized(26));

/// A small dark lozenge: a price, a countdown, a caption.
Tag& PriceTag(ui::Parent parent, std::string name, rt::Picture icon = {}, rt::LocalText text = {});

/// A wide framed counter with its icon over the left end: coins, gems, population. 160 by 38 unless resized.
Tag& Pill(ui::Parent parent, std::string name, rt::Picture icon, rt::LocalText text = {});

/// A count or a mark on the top right corner of its parent.
Tag& Badge(ui::Parent parent, std::string name, rt::LocalText text = "!", Hue hue = Hue::kRed);
/// A green badge with a tick.
Tag& CheckBadge(ui::Parent parent, std::string name);

/// A tilted sale sticker on the top left corner of its parent.
Tag& Sticker(ui::Parent parent, std::string name, rt::LocalText text = {});

/// A share of something, with room for a text over it.
class ProgressBar final : public ui::Chained<ProgressBar, ui::Image> {
public:
    using Chained::Chained;

    rt::Ref<ui::Image> fill;
    rt::Ref<ui::Label> label;

    float GetValue() const { return fill->fillAmount; }
    /// From 0 to 1.
    void SetValue(float share) { fill->fillAmount = share; }
};

/// 240 by 22 unless resized.
ProgressBar& Bar(ui::Parent parent, std::string name, Hue hue = Hue::kGreen);

/// A level, as a row of lit and dark marks.
class PipRow final : public ui::Chained<PipRow, ui::Stack> {
public:
    explicit PipRow(float pipSize) : Chained(ui::Axis::Horizontal, 2), pipSize_(pipSize) {}

    PipRow& Set(int lit, int count);

private:
    float pipSize_;
};

inline PipRow& Pips(ui::Parent parent, std::string name, float pipSize = 18) {
    return ui::Add<PipRow>(parent, std::move(name), pipSize);
}

}  // namespace Tolvane::kit
