/*
 * Offers two ways to pay for reinforcements and passes the choice on as a bool, without charging
 * gems or starting an ad itself. `Build` leaves the gem price blank and `OnWake` fills it from the
 * configuration. Both buttons end in `Choose`, which hides the dialog first and reports
 * afterwards.
 */
#include "menus/match/DialogBuyReinforcements.hpp"

#include "dialogs/kit/Kit.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/match/Onlookers.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

void DialogBuyReinforcements::OnWake() {
    Dialog::OnWake();
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    gemsText->SetText(
        rt::Readable("{0}", config.GetIntFromKeyConfig(ConfigKey::GeneralConfig, "gems_for_reinforcements")));
}

// The first click sets `IsClicked` and goes on; a second one, during the fade-out for instance,
// finds it true and returns, so the choice is reported once. The callback is read when the dialog
// has hidden, not at the click.
void DialogBuyReinforcements::Choose(bool paysGems) {
    if (std::exchange(IsClicked, true)) return;
    OnDidHide({*this, [this, paysGems] { OnDialogBuyClicked(paysGems); }}).Hide(true);
}

void DialogBuyReinforcements::Build() {
    auto& panel = kit::Panel(*this, "reinforcements_title", {.width = 540});

    auto& stage = ui::AddArea(panel, "Stage").Sized(420, 146);
    kit::Rays(stage, 200);
    ui::AddImage(stage, "Horn", kit::Icon("reinforce")).Sized(88);
    AddOnlooker(stage, {.rig = "Rigs/archer", .skin = "Level1", .x = -178, .scale = 0.62f});
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Level1", .x = -104, .scale = 0.68f});
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Level2", .x = 178, .scale = 0.62f});
    AddOnlooker(stage, {.rig = "Rigs/spear", .skin = "Level1", .x = 112, .scale = 0.68f});
    kit::Paragraph(panel, "Description", "reinforcements_offer", kit::kBody.Sized(21));

    auto& buttons = ui::AddRow(panel, "Buttons", 12);
    auto& gems = kit::Button(buttons, "PayGems", "", kit::Hue::kPurple).WithPrice(kit::Icon("gem"));
    gems.OnClick(*this, &DialogBuyReinforcements::OnGemsButtonClicked);
    // Kept because the amount is written later, in `OnWake`.
    gemsText = gems.price->label;
    kit::Button(buttons, "WatchAd", "for_an_ad")
        .WithIcon(kit::Icon("video"))
        .OnClick(*this, &DialogBuyReinforcements::OnAdsButtonClicked);
}

}  // namespace Tolvane
