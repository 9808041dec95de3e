#pragma once

// Surfaces that hold other widgets. Each answers a column, unless it says otherwise.

#include "dialogs/kit/Readouts.hpp"

namespace Tolvane {
class DialogBase;
}

namespace Tolvane::kit {

struct PanelOptions {
    /// Of the whole frame; the content has 96 less.
    float width = 460;
    /// Of the whole frame; the content has about 108 less. Up to 520 leaves room for the title.
    float height = ui::kAuto;
    Hue ribbon = Hue::kBlue;
    /// Whether it has a `Close` button.
    bool closable = true;
    /// Whether a tap beside it is an outside click.
    bool closesOutside = closable;
};

/// A dialog's usual body: the dimmed screen, a framed parchment, a title ribbon (none for an empty key) and the close
/// button. A frame that is too large for the screen is scaled down.
ui::Stack& Panel(DialogBase& dialog, std::string titleKey, const PanelOptions& options = {});

/// The frame, parchment and ribbon alone, for a screen.
ui::Stack& Board(ui::Parent parent, std::string name, std::string titleKey, const PanelOptions& options = {});

/// Of the column that `Panel` or `Board` answered: the frame to move or to hang things on, and the title.
ui::Stack& FrameOf(const ui::Stack& content);
ui::Label& TitleOf(const ui::Stack& content);

/// Darkens its parent and takes the taps on it.
ui::Image& Dimmer(ui::Parent parent);

/// A raised tile on parchment; a golden one marks the best offer or the chosen entry.
ui::Stack& Card(ui::Parent parent, std::string name, bool isGolden = false);
/// A sunken area on parchment, as wide as its parent.
ui::Stack& Well(ui::Parent parent, std::string name);
/// A row or a column that scrolls in a view as wide as its parent and `height` high. Pad it for what sticks out.
ui::Stack& List(ui::Parent parent, std::string name, ui::Axis axis, float height);
/// A row on a wooden tray, for the battle's controls.
ui::Stack& Tray(ui::Parent parent, std::string name);
/// A row on a wooden bar along the top (`ui::kTop`) or the bottom of the screen.
ui::Stack& Plank(ui::Parent parent, std::string name, rt::Vec2 edge);
/// A speech bubble with its tail below.
ui::Stack& Bubble(ui::Parent parent, std::string name, float width = 300);

/// A banner with a title. 340 by 70 unless it is given another width.
Tag& Ribbon(ui::Parent parent, std::string name, std::string key, Hue hue = Hue::kBlue);
/// A line across its parent, around a small heading if there is a key.
ui::Stack& Divider(ui::Parent parent, std::string key = {});
/// A row as wide as its parent with a localised text at the left; what is added to it goes to the right.
ui::Stack& Line(ui::Parent parent, std::string name, std::string key, rt::Picture icon = {});

}  // namespace Tolvane::kit
