/*
 * Builds a skill cell and runs its countdown. The flag isShowUpgradingPanel ties the parts
 * together: ShowUpgradingIcon sets it, ShowRedDot keeps the dot hidden while it holds, and
 * CountDown runs only as long as it does. A countdown therefore needs ShowUpgradingIcon(true)
 * before it.
 */
#include "menus/upgrade/ButtonSkill.hpp"

#include "dialogs/kit/Kit.hpp"
#include "dialogs/spotlight/TutorialButton.hpp"
#include "menus/upgrade/UpgradeControl.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

ButtonSkill& ButtonSkill::AddTo(rt::Node& parent, int index, rt::Picture picture, float side) {
    kit::Tile& tile = kit::CellButton(parent, "Skill", picture, kit::Hue::kBlue, side);
    TutorialButton::Mark(tile, "Skill");
    auto& cell = tile.GetNode().Add<ButtonSkill>();
    cell.index = index;
    cell.icon = tile.icon;
    cell.Highlight = ui::AddImage(tile, "Chosen", kit::Piece("selection")).Fill(-8).Hidden();
    // Moves the icon above the selection frame just added; the parts added below still come after
    // it.
    tile.icon->GetNode().SetSiblingIndex(tile.GetNode().GetChildren().size());

    ui::Image& upgrading = ui::AddImage(tile, "Upgrading", kit::Piece("rounded")).Tinted(kit::kInk.WithAlpha(0.62f));
    cell.upgradingPanel = upgrading.Fill(5).Hidden();
    ui::AddImage(upgrading, "Hourglass", kit::Icon("hourglass")).Sized(side * 0.42f).At(ui::kTop, 0, -5);
    cell.timingText = ui::AddLabel(upgrading, "Time", {}, kit::kLight.Sized(14)).FillWidth(2, 2).At(ui::kBottom, 0, 6);

    cell.SkillText = kit::PriceTag(tile, "Level", {}, "0").Hanging().label;
    cell.redDot = kit::Badge(tile, "RedDot").Hidden();
    tile.OnClick(cell, &ButtonSkill::OnButtonClicked);
    return cell;
}

void ButtonSkill::ShowRedDot(bool value) { redDot->SetVisible(value && !isShowUpgradingPanel); }

void ButtonSkill::SetHighlight(bool value) { Highlight->SetVisible(value); }

void ButtonSkill::SetSkill(int value) {
    skill = value;
    SkillText->SetText(rt::Readable("{0}", value));
}

void ButtonSkill::ShowUpgradingIcon(bool isShow) {
    isShowUpgradingPanel = isShow;
    // Hidden even when an upgrade begins: CountDown reveals the panel once it has written a time.
    upgradingPanel->SetVisible(false);
    if (isShow) redDot->SetVisible(false);
}

void ButtonSkill::StartCountDown(rt::TimeSpan timeSpan) {
    if (!initialized) return;
    // Ends the previous countdown, so that two never write to one label.
    StopRoutines();
    CountDown(timeSpan);
}

// The time is not lowered here. The loop repeats the same value until a new call replaces it, and
// a value of zero or less clears the flag and hides the panel.
rt::Routine ButtonSkill::CountDown(rt::TimeSpan timeSpan) {
    while (isShowUpgradingPanel) {
        if (timeSpan <= rt::TimeSpan{}) {
            timingText->SetText({});
            isShowUpgradingPanel = false;
            upgradingPanel->SetVisible(false);
            co_return;
        }
        timingText->SetText(UpgradeControl::ConvertTimeSpanToString(timeSpan));
        upgradingPanel->SetVisible(true);
        co_await rt::Wait(1);
    }
}

void ButtonSkill::OnButtonClicked() { clickCallback(index, icon->picture); }

}  // namespace Tolvane
