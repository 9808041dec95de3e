/*
 * Shows a red-ribboned notice with the Roman emblem, a line of text and one button. The panel has
 * no close button, so OnPlayButtonClicked is its way out.
 */
#include "menus/match/DialogRomanNotify.hpp"

#include "dialogs/kit/Kit.hpp"
#include "runtime/core/Log.hpp"

namespace Tolvane {

void DialogRomanNotify::OnPlayButtonClicked() {
    rt::log::Info("Hide");
    Hide(true);
}

void DialogRomanNotify::Build() {
    auto& panel = kit::Panel(*this, "notice", {.ribbon = kit::Hue::kRed, .closable = false});
    ui::AddImage(panel, "Emblem", kit::Piece("empire_roman")).Height(128);
    kit::Paragraph(panel, "Description", "roman_notify", kit::kBody.Sized(21));
    kit::Button(panel, "Play", "ok").OnClick(*this, &DialogRomanNotify::OnPlayButtonClicked);
}

}  // namespace Tolvane
