#pragma once

// Widgets that the player works. None plays a sound: that is for its handler.

#include "dialogs/kit/Readouts.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/TextField.hpp"

namespace Tolvane::kit {

/// A button's height sets the size of all that is on it; its width can be changed freely.
inline constexpr rt::Vec2 kSmall{132, 44};
inline constexpr rt::Vec2 kMedium{216, 58};
inline constexpr rt::Vec2 kLarge{296, 76};

/// A glossy button with a caption, and if wanted an icon before it and a price after it.
class TextButton final : public ui::Chained<TextButton, ui::Button> {
public:
    rt::Ref<ui::Label> caption;
    rt::Ref<ui::Image> icon;  ///< Empty without `WithIcon`.
    rt::Ref<Tag> price;       ///< Empty without `WithPrice`.

    /// Builds the face. `kit::Button` has done so.
    TextButton& Dress(Hue hue, rt::Vec2 dimensions);

    TextButton& WithIcon(rt::Picture image);
    /// On a button without a caption, the price is all that shows.
    TextButton& WithPrice(rt::Picture currency, rt::LocalText text = {});
    void SetHue(Hue hue);

private:
    rt::Ref<ui::Stack> face_;
};

/// `key` is localised; with an empty one, write to `caption` or give it a price.
TextButton& Button(ui::Parent parent, std::string name, std::string key, Hue hue = Hue::kGreen,
                   rt::Vec2 size = kMedium);

/// An icon on a coloured plate.
class Tile final : public ui::Chained<Tile, ui::Button> {
public:
    Tile(std::string family, Hue hue) : Chained(Piece(family, hue)), family_(std::move(family)) {}

    rt::Ref<ui::Image> icon;

    void SetHue(Hue hue) { picture = Piece(family_, hue); }
    /// Shows or hides a glowing frame around it.
    void SetSelected(bool selected);

private:
    std::string family_;
    rt::Ref<ui::Image> selection_;
};

/// Round, with a bronze rim.
Tile& IconButton(ui::Parent parent, std::string name, rt::Picture icon, Hue hue = Hue::kBlue, float side = 56);
/// Square and glossy, as the plus beside a counter.
Tile& SquareButton(ui::Parent parent, std::string name, rt::Picture icon, Hue hue = Hue::kGreen, float side = 36);
/// A framed square for an item, a booster or a portrait, which takes taps.
Tile& CellButton(ui::Parent parent, std::string name, rt::Picture icon, Hue hue = Hue::kBlue, float side = 76);
/// The same for show: taps go through it.
Tile& Cell(ui::Parent parent, std::string name, rt::Picture icon, Hue hue = Hue::kBlue, float side = 76);

/// A sliding on-off switch.
ui::Toggle& Switch(ui::Parent parent, std::string name);
ui::Toggle& Checkbox(ui::Parent parent, std::string name);

/// One of the tabs in a row; the one that is on stands taller, in gold. 176 by 62 unless resized.
ui::Toggle& Tab(ui::Parent parent, std::string name, std::string key, rt::Picture icon = {});

/// As wide as its parent. With more than one line it wraps.
ui::TextField& Field(ui::Parent parent, std::string name, std::string placeholderKey = {}, int lines = 1);

}  // namespace Tolvane::kit
