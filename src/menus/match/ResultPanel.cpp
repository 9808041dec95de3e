#include "menus/match/ResultPanel.hpp"

#include "dialogs/Dialog.hpp"
#include "dialogs/kit/Kit.hpp"

namespace Tolvane {
namespace {

/// Puts the emblem behind the title ribbon, `rise` above the frame, and lowers the frame to make room for it.
ui::Image& Crown(const ui::Stack& content, const char* icon, float height, float rise) {
    ui::Stack& frame = kit::FrameOf(content).At(0, -rise / 2);
    auto& emblem = ui::AddImage(frame, "Emblem", kit::Icon(icon)).Height(height).Floating().At(ui::kTop, 0, rise);
    emblem.GetNode().SetSiblingIndex(0);
    kit::PopIn(emblem.GetNode(), 0.1f);
    return emblem;
}

}  // namespace

ui::Stack& BuildVictoryPanel(DialogBase& dialog, float width) {
    auto& content = kit::Panel(dialog, "victory", {.width = width, .closable = false});
    kit::Sparkles(Crown(content, "emblem_victory", 160, 146), {240, 130});

    // Behind the frame, and so not a part of it.
    const std::size_t frameIndex = kit::FrameOf(content).GetNode().GetSiblingIndex();
    kit::Rays(dialog, 760, kit::kYellow.WithAlpha(0.7f)).At(0, 130).GetNode().SetSiblingIndex(frameIndex);
    return content;
}

ui::Stack& BuildDefeatPanel(DialogBase& dialog, float width) {
    auto& content = kit::Panel(dialog, "defeat", {.width = width, .ribbon = kit::Hue::kRed, .closable = false});
    Crown(content, "emblem_defeat", 132, 122);
    return content;
}

}  // namespace Tolvane
