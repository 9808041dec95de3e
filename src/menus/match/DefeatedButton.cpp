/*
 * Builds the tappable tile for one defeat bonus and keeps it in step with the dialog that owns it.
 * `AddTo` puts the component on the tile's own node, which is why the other methods find
 * `ui::Button` and `kit::Tile` there, while the coloured border is the tile's parent. A tap goes
 * to `SetChosenBonus`, and the dialog then calls back to colour the borders.
 */
#include "menus/match/DefeatedButton.hpp"

#include "dialogs/kit/Kit.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/match/DialogDefeated.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane {
namespace {

constexpr float kSide = 84;
/// The room that the glow of a choice takes on each side of the tile.
constexpr float kGlowWidth = 8;

/// In the order of `DefeatedType`.
constexpr std::array kTypeIcons{"skill_damage", "bonus_Giant", "booster_Healer", "coins_2"};

}  // namespace

DefeatedButton& DefeatedButton::AddTo(rt::Node& row, DialogDefeated& dialog, DefeatBonus bonus, std::string name,
                                      rt::Picture icon, rt::LocalText amount) {
    // The border is 84 + 2 * 8 = 100 units wide, which leaves 8 units of glow around the tile.
    auto& border = ui::AddImage(row, "Bonus", kit::Piece("choice")).Sized(kSide + 2 * kGlowWidth);
    auto& tile = kit::CellButton(border, std::move(name), icon, kit::Hue::kBlue, kSide);

    auto& cell = tile.GetNode().Add<DefeatedButton>();
    cell._dialogDefeated = dialog;
    cell._defeatBonus = bonus;
    cell.BorderImage = border;
    for (std::size_t index = 0; index < kTypeIcons.size(); ++index) {
        cell.DefeatedTypes[index] = ui::AddImage(tile, "Variant", kit::Icon(kTypeIcons[index])).Fill(11).Hidden();
    }
    kit::PriceTag(tile, "Amount", {}, std::move(amount)).Hanging();
    tile.OnClick(cell, &DefeatedButton::OnButtonClicked);
    return cell;
}

void DefeatedButton::OnButtonClicked() {
    SetBorderColor(kChosenBorder);
    _dialogDefeated->SetChosenBonus(_defeatBonus, this);
}

void DefeatedButton::SetBorderColor(rt::Color color) { BorderImage->color = color; }

void DefeatedButton::ButtonEnable(bool enabled) { GetNode().Get<ui::Button>().interactable = enabled; }

void DefeatedButton::ShowTaken() {
    GetNode().Get<kit::Tile>().SetHue(kit::Hue::kGrey);
    kit::PopIn(kit::CheckBadge(*BorderImage, "Taken").GetNode());
}

// Changes the picture and `type` but not `_defeatBonus`, so the reward stays the same. With the
// setting on, the index runs from 0 to 3; with it off, it is 0, the damage picture. Hiding all the
// variants first lets it be called again.
void DefeatedButton::RandomMe() {
    const bool varies =
        ServiceLocator::Resolve<ConfigManager>().IsOn(ConfigKey::FunctionConfig, "random_rewards_in_defeated");
    const int index = varies ? rt::DecorationRandom().Below(static_cast<int>(DefeatedTypes.size())) : 0;
    type = static_cast<DefeatedType>(index);

    GetNode().Get<kit::Tile>().icon->SetVisible(false);
    for (const auto& variant : DefeatedTypes) variant->SetVisible(false);
    DefeatedTypes[index]->SetVisible(true);
}

}  // namespace Tolvane
