/*
 * Builds a tab as a button around a face with icon and caption, and marks the chosen one by
 * changing that face alone.
 */
#include "menus/widgets/BottomButton.hpp"

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {

BottomButton& BottomButton::AddTo(rt::Node& row, std::string name, rt::Picture icon) {
    ui::Button& button = ui::AddButton(row, std::move(name)).Sized(186, 58).At(ui::kBottom);
    button.pressedScale = 0.97f;
    ui::Stack& face = ui::AddRow(button, "Face", 8).Padded({12, 6, 14, 0}).Fill();
    ui::AddImage(face, "Icon", icon).Sized(46);

    auto& tab = button.GetNode().Add<BottomButton>();
    tab.button = button;
    tab.background = face;
    tab.caption = ui::AddLabel(face, "Text", {}, kit::kLight.Sized(23));
    tab.spriteOn = kit::Piece("tab_selected");
    tab.spriteOff = kit::Piece("tab");
    // Needs the background and both pictures, so it comes after they are set.
    tab.SetHighLight(false);
    return tab;
}

void BottomButton::SetHighLight(bool value) {
    constexpr float kRise = 10;
    background->picture = value ? spriteOn : spriteOff;
    // The negative margin lifts the face's top edge by 10.
    background->margins.top = value ? -kRise : 0;
}

}  // namespace Tolvane
