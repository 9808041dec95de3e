/*
 * Builds a dialog without a close control, so that its one button, which loads the main menu, is
 * the way on.
 */
#include "duel/match/DialogLostConnectionPVP.hpp"

#include "dialogs/kit/Kit.hpp"
#include "duel/gate/WayHome.hpp"
#include "menus/main/MainMenu.hpp"

namespace Tolvane {

void DialogLostConnectionPVP::OnPlayButtonClicked() {
    // Input is shut off first, so that a second click cannot start another load.
    canvasGroup->interactable = false;
    // The callback acts on the menu that was loaded, not on this dialog.
    LoadMainMenu([](MainMenu& menu) { menu.OnShopButtonClicked(); });
}

void DialogLostConnectionPVP::Build() {
    auto& panel =
        kit::Panel(*this, "duel_lost_connection_title", {.width = 500, .ribbon = kit::Hue::kRed, .closable = false});
    ui::AddImage(panel, "Icon", kit::Icon("alert")).Sized(72);
    kit::Paragraph(panel, "Description", "duel_lost_connection");
    kit::Button(panel, "Home", "duel_home")
        .WithIcon(kit::Icon("home"))
        .OnClick(*this, &DialogLostConnectionPVP::OnPlayButtonClicked);
}

}  // namespace Tolvane
