/*
 * Builds the surfaces on which dialogs and screens lay out their widgets. `Panel` stacks a dialog
 * from back to front: dimmer, outside button, board, close button. `Board` puts a parchment column
 * inside a frame and answers that inner column. `FrameOf` and `TitleOf` find the way back through
 * the node tree, so they depend on the parchment being a direct child of the frame and on the
 * ribbon's name. The other functions make single rows, columns and banners with a backing.
 */
#include "dialogs/kit/Panels.hpp"

#include "dialogs/Dialog.hpp"
#include "dialogs/kit/Controls.hpp"
#include "runtime/ui/Interface.hpp"
#include "runtime/ui/ScrollView.hpp"

namespace Tolvane::kit {
namespace {

constexpr rt::Color kDimmedScreen = rt::Color::Hex(0x1a0d08, 0.66f);
constexpr float kRibbonRise = 30;

/// Scales a dialog's frame so that it fits the screen, and lets it swell a little as it fades in.
class FrameFitter final : public rt::Component {
public:
    void OnUpdate() override {
        // What the ribbon and the close button stick out by, and some air.
        constexpr rt::Vec2 kOverhang{36, 76};
        // A frame of 460 by 700 needs 496 by 776. On a canvas of 640 by 720 the height decides,
        // and the fit is 720 / 776, about 0.93.
        const rt::Vec2 needed = GetNode().Get<ui::Box>().GetSize() + kOverhang;
        const rt::Vec2 room = ui::GetCanvasSize();
        const float fit = std::min({1.0f, room.x / needed.x, room.y / needed.y});
        // At opacity 0 the frame has 0.9 of its fitted scale, at 1 all of it. This is written on
        // every update, so a tween of the frame's own scale, such as `PopIn`, would be
        // overwritten; animate something inside it instead.
        GetNode().scale = rt::Vec2{fit, fit} * rt::Lerp(0.9f, 1.0f, ui::GetOpacity(GetNode()));
    }
};

void AddRule(ui::Parent parent) { ui::AddImage(parent, "Rule", Piece("divider")).FillWidth(); }

}  // namespace

ui::Stack& Panel(DialogBase& dialog, std::string titleKey, const PanelOptions& options) {
    Dimmer(dialog);
    // Lies over the dimmer and under the board, which takes taps itself, so only a tap beside the
    // frame gets here. Unless set, `closesOutside` follows `closable`, so turning that off removes
    // both ways out.
    if (options.closesOutside) {
        ui::AddButton(dialog, "Outside").Fill().OnClick(dialog, &DialogBase::OnClickOutSide);
    }

    // Noted now because the key is moved away on the next line.
    const bool hasTitle = !titleKey.empty();
    ui::Stack& content = Board(dialog, "Panel", std::move(titleKey), options);
    // The ribbon stands 30 above the frame, so lowering the frame by 15 centres the two together.
    ui::Stack& frame = FrameOf(content).At(0, hasTitle ? -kRibbonRise / 2 : 0);
    frame.GetNode().Add<FrameFitter>();
    if (options.closable) {
        IconButton(frame, "Close", Icon("close"), Hue::kRed, 54)
            .Floating()
            .At(ui::kTopRight, 12, 12)
            .OnClick(dialog, &DialogBase::OnButtonCloseClicked);
    }
    return content;
}

ui::Stack& Board(ui::Parent parent, std::string name, std::string titleKey, const PanelOptions& options) {
    ui::Stack& frame = ui::AddColumn(parent, std::move(name)).Backed(Piece("frame")).Padded({22, 22, 22, 28});
    frame.Sized(options.width, options.height).TakingTaps();

    ui::Stack& content = ui::AddColumn(frame, "Content", 14).Backed(Piece("parchment")).FillWidth();
    // With the frame's padding this makes 22 + 26 on each side, 96 in all. The ribbon hangs 40
    // below the frame's top edge, which is 18 into the parchment; a top padding of 34 keeps the
    // content clear of it.
    content.Padded({26, titleKey.empty() ? 28.0f : 34.0f, 26, 24});
    // Only a frame of fixed height has height to hand out; an automatic one takes its height from
    // the content.
    if (options.height != ui::kAuto) content.FillHeight();

    if (!titleKey.empty()) {
        // A frame of 460 gets a ribbon of 370, one of 340 gets 280 instead of 250, and one of 600
        // gets 460 instead of 510.
        const float width = std::clamp(options.width - 90, 280.0f, 460.0f);
        // `TitleOf` looks the ribbon up by this name, so change both together.
        Ribbon(frame, "Title", std::move(titleKey), options.ribbon)
            .Width(width)
            .Floating()
            .At(ui::kTop, 0, kRibbonRise);
    }
    return content;
}

// Pass only a column that `Board` or `Panel` answered: the parent is used without a check.
ui::Stack& FrameOf(const ui::Stack& content) { return content.GetNode().GetParent()->Get<ui::Stack>(); }

ui::Label& TitleOf(const ui::Stack& content) {
    const rt::Node* ribbon = FrameOf(content).GetNode().FindChild("Title");
    if (!ribbon) throw std::logic_error(content.Describe() + " has no title");
    return *ribbon->Get<Tag>().label;
}

ui::Image& Dimmer(ui::Parent parent) { return ui::AddSolid(parent, "Dimmer", kDimmedScreen).TakingTaps(); }

ui::Stack& Card(ui::Parent parent, std::string name, bool isGolden) {
    return ui::AddColumn(parent, std::move(name), 6)
        .Backed(Piece(isGolden ? "card_gold" : "card"))
        .Padded({12, 12, 12, 14});
}

ui::Stack& Well(ui::Parent parent, std::string name) {
    return ui::AddColumn(parent, std::move(name)).Backed(Piece("well")).Padded(14).FillWidth();
}

// Answers the inner row or column and not the view. Its padding keeps 12 free for the thumb, so a
// caller who pads it anew should include that room.
ui::Stack& List(ui::Parent parent, std::string name, ui::Axis axis, float height) {
    constexpr float kRoomForThumb = 12;
    ui::ScrollView& view = ui::AddScrollView(parent, std::move(name), axis).FillWidth().Height(height);
    view.thumb = Piece("rounded");
    view.thumbColor = kLightBrown.WithAlpha(0.7f);
    if (axis == ui::Axis::Horizontal)
        return ui::AddRow(view, "Items", 12).Padded({0, 0, 0, kRoomForThumb}).At(ui::kBottom);
    return ui::AddColumn(view, "Items").Padded({0, 0, kRoomForThumb, 0}).FillWidth().At(ui::kTop);
}

ui::Stack& Tray(ui::Parent parent, std::string name) {
    return ui::AddRow(parent, std::move(name)).Backed(Piece("hud_tray")).Padded({16, 12}).TakingTaps();
}

ui::Stack& Plank(ui::Parent parent, std::string name, rt::Vec2 edge) {
    ui::Stack& plank = ui::AddRow(parent, std::move(name), 24).Backed(Piece("plank")).Padded({26, 0});
    // The rim on the screen's side lies outside it.
    return plank.FillWidth().Height(66).At(edge, 0, edge == ui::kTop ? 8 : -8).TakingTaps();
}

ui::Stack& Bubble(ui::Parent parent, std::string name, float width) {
    ui::Stack& bubble = ui::AddColumn(parent, std::move(name)).Backed(Piece("bubble")).Padded({20, 16, 20, 20});
    const rt::Picture tail = Piece("bubble_tail");
    // The tail's top edge is tied to the bubble's bottom edge and raised by 15, so it overlaps the
    // border and leaves no gap.
    ui::AddImage(bubble, "Tail", tail).Floating().At(ui::kBottom, ui::kTop, 0, 15);
    return bubble.Width(width);
}

Tag& Ribbon(ui::Parent parent, std::string name, std::string key, Hue hue) {
    // A tag without a picture, so its icon is hidden. The larger bottom padding holds the text
    // above the middle of the banner, in the 44 units that remain of 70.
    Tag& ribbon = Amount(parent, std::move(name), {}, {}, TextOn(hue, 29));
    ribbon.Backed(Piece("ribbon", hue)).Padded({56, 6, 56, 20}).Sized(340, 70);
    ribbon.label->FillHeight();
    return key.empty() ? ribbon : ribbon.SetKey(std::move(key));
}

ui::Stack& Divider(ui::Parent parent, std::string key) {
    ui::Stack& row = ui::AddRow(parent, "Divider").FillWidth();
    AddRule(row);
    // The two rules share the width that is left, which keeps the heading in the middle; without a
    // key, one rule takes it all.
    if (!key.empty()) {
        Text(row, "Text", std::move(key), {.size = 15, .color = kLightBrown});
        AddRule(row);
    }
    return row;
}

ui::Stack& Line(ui::Parent parent, std::string name, std::string key, rt::Picture icon) {
    ui::Stack& row = ui::AddRow(parent, std::move(name), 12).FillWidth();
    if (icon) ui::AddImage(row, "Icon", icon).Sized(40);
    // Room for a second line, so that a long translation wraps rather than shrinks.
    Text(row, "Text", std::move(key), kBody.Sized(21)).Aligned(ui::kLeft).FillWidth().Height(52);
    return row;
}

}  // namespace Tolvane::kit
