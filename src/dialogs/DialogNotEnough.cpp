/*
 * Shows a localised notice whose OK button closes it. CanResumeGame is read at the click, so it
 * may still change while the notice is open.
 */
#include "dialogs/DialogNotEnough.hpp"

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {

DialogNotEnough& DialogNotEnough::CreateFor(std::string_view key, bool canResumeGame) {
    DialogNotEnough& notice = Create();
    notice.SetDiscription(rt::Localize(key));
    notice.CanResumeGame = canResumeGame;
    return notice;
}

void DialogNotEnough::SetDiscription(const rt::LocalText& text) { Description->SetText(text); }

// Needs the panel that Build has stored. The width goes from 440 to 680, the height stays
// automatic, and the returned notice allows chaining.
DialogNotEnough& DialogNotEnough::Widen() {
    constexpr float kWideWidth = 680;
    kit::FrameOf(*content_).Sized(kWideWidth, ui::kAuto);
    return *this;
}

void DialogNotEnough::Build() {
    auto& panel = kit::Panel(*this, "notice", {.width = 440, .closable = false});
    content_ = panel;
    ui::AddImage(panel, "Icon", kit::Icon("alert")).Sized(64);
    Description = kit::Paragraph(panel, "Description", "", kit::kBody.Sized(22));
    kit::Button(panel, "Ok", "ok").OnClick(*this, &DialogNotEnough::OnOkButtonClicked);
}

}  // namespace Tolvane
