/*
 * Builds the widgets that show a value. Those with an icon and a text come from `AddTag` and then
 * get their backing, padding and place. Each of them has an icon image, hidden while it has no
 * picture, so `SetIcon` works later on too. The bar and the row of pips are built empty and filled
 * in through their setters.
 */
#include "dialogs/kit/Readouts.hpp"

namespace Tolvane::kit {
namespace {

Tag& AddTag(ui::Parent parent, std::string name, rt::Picture icon, float iconSize, rt::LocalText text,
            const ui::TextStyle& style) {
    Tag& tag = ui::Add<Tag>(parent, std::move(name));
    tag.icon = ui::AddImage(tag, "Icon").Sized(iconSize);
    tag.label = ui::AddLabel(tag, "Text", {}, style);
    tag.label->SetText(text);
    tag.SetIcon(icon);
    return tag;
}

}  // namespace

void Tag::SetIcon(rt::Picture newIcon) {
    icon->picture = newIcon;
    icon->SetVisible(static_cast<bool>(newIcon));
}

Tag& Amount(ui::Parent parent, std::string name, rt::Picture icon, rt::LocalText text, const ui::TextStyle& style) {
    // Icon and gap follow the text: a size of 26 gives an icon of 36.4 and a gap of 6.5.
    Tag& tag = AddTag(parent, std::move(name), icon, style.size * 1.4f, std::move(text), style);
    tag.spacing = style.size / 4;
    return tag;
}

Tag& PriceTag(ui::Parent parent, std::string name, rt::Picture icon, rt::LocalText text) {
    Tag& tag = AddTag(parent, std::move(name), icon, 22, std::move(text), {.size = 15});
    tag.Backed(Piece("price_tag")).Padded({icon ? 6.0f : 11.0f, 0, 11, 0}).Height(26);
    return tag;
}

Tag& Pill(ui::Parent parent, std::string name, rt::Picture icon, rt::LocalText text) {
    Tag& tag = AddTag(parent, std::move(name), icon, 46, std::move(text), kLight.Sized(21));
    tag.Backed(Piece("pill")).Padded({38, 0, 16, 0}).Sized(160, 38);
    // Out of the row, the icon spans from -10 to 36, and the left padding of 38 starts the text
    // just beyond it.
    tag.icon->Floating().At(ui::kLeft, -10, 0);
    return tag;
}

Tag& Badge(ui::Parent parent, std::string name, rt::LocalText text, Hue hue) {
    Tag& tag = AddTag(parent, std::move(name), {}, 19, std::move(text), TextOn(hue, 15));
    tag.Backed(Piece("badge", hue)).Padded({8, 0}).Height(27);
    return tag.Floating().At(ui::kTopRight, 7, 7);
}

Tag& CheckBadge(ui::Parent parent, std::string name) {
    Tag& tag = Badge(parent, std::move(name), {}, Hue::kGreen);
    tag.SetIcon(Icon("check"));
    // Out of the row, the tick adds no width. What remains is narrower than the height of 27, so
    // `MeasureWidth` answers 27 and the badge is round.
    tag.icon->Floating();
    return tag;
}

Tag& Sticker(ui::Parent parent, std::string name, rt::LocalText text) {
    Tag& tag = AddTag(parent, std::move(name), {}, 0, std::move(text), TextOn(Hue::kRed, 18));
    tag.Backed(Piece("burst")).Padded(9).Sized(66);
    tag.label->Fill();
    tag.GetNode().rotation = 12;
    return tag.Floating().At(ui::kTopLeft, -18, 18);
}

ProgressBar& Bar(ui::Parent parent, std::string name, Hue hue) {
    ProgressBar& bar = ui::Add<ProgressBar>(parent, std::move(name), Piece("bar_back")).Sized(240, 22);
    bar.fill = ui::AddImage(bar, "Fill", Piece("bar", hue)).Filling(ui::FillDirection::Rightward, 0).Fill(2);
    bar.label = ui::AddLabel(bar, "Text", {}, kLight.Sized(15)).Fill({8, 0});
    return bar;
}

// Marks are added up to the largest count so far and never removed; surplus ones are hidden.
// `Set(2, 5)` and then `Set(1, 3)` leaves one lit, two dark and two hidden. Add nothing else to
// the row, since every child counts as a mark.
PipRow& PipRow::Set(int lit, int count) {
    while (std::ssize(GetNode().GetChildren()) < count) ui::AddImage(*this, "Pip").Sized(pipSize_);
    int index = 0;
    for (ui::Image* pip : GetNode().FindAllInTree<ui::Image>(rt::Search::All)) {
        // The search also yields the row itself, which would otherwise take index 0 and the
        // picture of a pip.
        if (pip == this) continue;
        pip->picture = Piece(index < lit ? "pip_on" : "pip_off");
        pip->SetVisible(index < count);
        ++index;
    }
    return *this;
}

}  // namespace Tolvane::kit
