/*
 * Builds the widgets that the player works as small trees of images, labels and rows, with
 * pictures looked up through `Piece` and `Icon`. A text button takes all its inner measures from
 * its height. `Dress` has to come before its other calls, because it creates the face and the
 * caption that they write to. The icon plates share `AddTile` and differ in picture family, inset
 * and border scale. The toggles leave their state to `ui::Toggle` and only get the pictures or
 * faces that show it.
 */
#include "dialogs/kit/Controls.hpp"

#include "runtime/tween/Tween.hpp"

namespace Tolvane::kit {
namespace {

/// The height at which a button's picture has its own proportions.
constexpr float kPlainButtonHeight = 56;
// Below this side a cell's border shrinks in proportion; above it, `CellButton` keeps the border
// as it is.
constexpr float kPlainCellSide = 80;

/// `inset` is the share of the side that stays free around the icon.
Tile& AddTile(ui::Parent parent, std::string name, std::string family, Hue hue, rt::Picture icon, float side,
              float inset) {
    Tile& tile = ui::Add<Tile>(parent, std::move(name), std::move(family), hue).Sized(side);
    // The inset applies to each edge: a side of 56 with 0.21 leaves about 11.8 free all round and
    // an icon of about 32.5.
    tile.icon = ui::AddImage(tile, "Icon", icon).Fill(side * inset);
    return tile;
}

ui::Stack& AddTabFace(ui::Toggle& tab, bool isOn, const std::string& key, rt::Picture icon) {
    ui::Stack& face = ui::AddRow(tab, isOn ? "On" : "Off", 8).Backed(Piece(isOn ? "tab_selected" : "tab"));
    // The negative top margin lets the lit face rise 12 units above the tab, so a tab 62 high
    // shows a face of 74, while the tab's own size stays the same in the row.
    face.Padded({12, 6, 12, 0}).Fill({0, isOn ? -12.0f : 0.0f, 0, 0});
    if (icon) ui::AddImage(face, "Icon", icon).Sized(isOn ? 52 : 44);
    Text(face, "Text", key, isOn ? kLight.Sized(26) : kLight.Sized(21).Colored(kCream));
    tab.Showing(face, isOn);
    return face;
}

}  // namespace

// Call it once, as it adds a new face and caption. At 216 by 58 the border scale is about 1.04,
// the face keeps 13.9 free at each side and 5.8 at the bottom, and the caption's size is about 25.
// `SetHue` comes last because it restyles the caption made just before.
TextButton& TextButton::Dress(Hue hue, rt::Vec2 dimensions) {
    const float height = dimensions.y;
    size = dimensions;
    borderScale = height / kPlainButtonHeight;
    // The lip along the bottom is not part of the face.
    face_ = ui::AddRow(*this, "Face", height * 0.14f).Fill({height * 0.24f, 0, height * 0.24f, height * 0.1f});
    caption = ui::AddLabel(*face_, "Text", {}, kLight.Sized(height * 0.43f)).Height(height * 0.8f);
    SetHue(hue);
    return *this;
}

void TextButton::SetHue(Hue hue) {
    picture = Piece("button", hue);
    // The style is built afresh from `kLight`, and only the size is carried over, so a colour
    // given to the caption by hand is lost here.
    caption->SetStyle(TextOn(hue, caption->GetStyle().size));
}

TextButton& TextButton::WithIcon(rt::Picture image) {
    icon = ui::AddImage(*face_, "Icon", image).Sized(size.y * 0.62f);
    // A new child goes to the end of the row, so the icon is moved ahead of the caption.
    icon->GetNode().SetSiblingIndex(0);
    return *this;
}

TextButton& TextButton::WithPrice(rt::Picture currency, rt::LocalText text) {
    const float height = size.y;
    // Decided by the caption's text at this moment, so write the caption before adding a price.
    // The lone price takes over the caption's style as it stands now.
    if (caption->GetText().empty()) {
        caption->SetVisible(false);
        price = Amount(*face_, "Price", currency, std::move(text), caption->GetStyle());
        return *this;
    }
    // Beside a caption the price is smaller and sits on a dark plate. On a button 76 high its text
    // is about 24, the plate 41.8 high and the plate's border scale 1.9.
    price = Amount(*face_, "Price", currency, std::move(text), kGolden.Sized(height * 0.32f));
    price->Backed(Piece("rounded")).Padded({height * 0.08f, 0, height * 0.16f, 0});
    price->Tinted(rt::kBlack.WithAlpha(0.28f)).BorderScale(height / 40).Height(height * 0.55f);
    return *this;
}

TextButton& Button(ui::Parent parent, std::string name, std::string key, Hue hue, rt::Vec2 size) {
    TextButton& button = ui::Add<TextButton>(parent, std::move(name)).Dress(hue, size);
    if (!key.empty()) button.caption->SetKey(std::move(key));
    return button;
}

void Tile::SetSelected(bool selected) {
    // The frame is built on the first call, whichever value it brings, and only shown or hidden
    // after that. It reaches 9 units beyond the tile and lies behind the icon, as the first child.
    if (!selection_) {
        selection_ = ui::AddImage(*this, "Selection", Piece("selection")).Fill(-9);
        selection_->GetNode().SetSiblingIndex(0);
    }
    selection_->SetVisible(selected);
}

Tile& IconButton(ui::Parent parent, std::string name, rt::Picture icon, Hue hue, float side) {
    return AddTile(parent, std::move(name), "round", hue, icon, side, 0.21f);
}

Tile& SquareButton(ui::Parent parent, std::string name, rt::Picture icon, Hue hue, float side) {
    Tile& tile = AddTile(parent, std::move(name), "button", hue, icon, side, 0.17f);
    tile.borderScale = side / kPlainButtonHeight;
    // Lifts the icon a little, by 1.4 units at a side of 36, because the button picture has a lip
    // along its bottom.
    tile.icon->At(0, side * 0.04f);
    return tile;
}

Tile& CellButton(ui::Parent parent, std::string name, rt::Picture icon, Hue hue, float side) {
    Tile& tile = AddTile(parent, std::move(name), "cell", hue, icon, side, 0.13f);
    // A side of 40 halves the border and 76 gives 0.95, but 120 stays at 1 rather than 1.5.
    tile.borderScale = std::min(1.0f, side / kPlainCellSide);
    return tile;
}

Tile& Cell(ui::Parent parent, std::string name, rt::Picture icon, Hue hue, float side) {
    Tile& tile = CellButton(parent, std::move(name), icon, hue, side);
    tile.takesTaps = false;
    return tile;
}

ui::Toggle& Switch(ui::Parent parent, std::string name) {
    static constexpr float kKnobReach = 19;
    ui::Toggle& toggle = ui::AddToggle(parent, std::move(name), Piece("toggle_off")).Sized(74, 36);
    rt::Node& knob = ui::AddImage(toggle, "Knob", Piece("toggle_knob")).At(-kKnobReach, 0).GetNode();
    return toggle.OnChanged(knob, [&toggle, &knob](bool on) {
        toggle.picture = Piece(on ? "toggle_on" : "toggle_off");
        // Without this, a second tap within 0.12 seconds would leave two moves pulling the same
        // knob in opposite directions.
        rt::tween::KillAllOf(knob);
        rt::tween::Move(knob, {on ? kKnobReach : -kKnobReach, 0}, 0.12f).In(rt::TimeBase::Unscaled);
    });
}

ui::Toggle& Checkbox(ui::Parent parent, std::string name) {
    ui::Toggle& toggle = ui::AddToggle(parent, std::move(name), Piece("checkbox")).Sized(36);
    return toggle.Showing(
        ui::AddImage(toggle, "Tick", Icon("check")).Tinted(rt::Color::Hex(0x7ad63e)).Sized(34).At(3, 3));
}

ui::Toggle& Tab(ui::Parent parent, std::string name, std::string key, rt::Picture icon) {
    ui::Toggle& tab = ui::AddToggle(parent, std::move(name)).Exclusive().Sized(176, 62).At(ui::kBottom);
    tab.pressedScale = 0.97f;
    AddTabFace(tab, false, key, icon);
    AddTabFace(tab, true, key, icon);
    return tab;
}

ui::TextField& Field(ui::Parent parent, std::string name, std::string placeholderKey, int lines) {
    ui::TextField& field = ui::AddTextField(parent, std::move(name), Piece("field"), kBody);
    const float lineHeight = kBody.size * rt::TextFormat().lineSpacing;
    field.padding = {14, 11};
    field.isMultiline = lines > 1;
    // Reads the padding, so that must be set first. Three lines take three line heights plus 22,
    // which is 11 above and 11 below.
    field.FillWidth().Height(lineHeight * static_cast<float>(lines) + field.padding.Total().y);
    field.placeholder = Text(field, "Placeholder", std::move(placeholderKey), kBody.Colored(kBrown.WithAlpha(0.45f)))
                            .Aligned(ui::kTopLeft)
                            .Fill(field.padding);
    return field;
}

}  // namespace Tolvane::kit
