/*
 * Shows a single gift and asks whether to double it, take it as it is or leave it, then hands the
 * answer to the actions that the opener has set. Nothing is paid here. The opener must set
 * OnDoubleClicked and OnClaimClicked before a button is tapped, as they are read at that moment.
 */
#include "menus/gifts/DialogSubscriptionDouble.hpp"

#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "menus/gifts/SubscriptionGiftTab.hpp"

namespace Tolvane {

void DialogSubscriptionDouble::OnWake() {
    Dialog::OnWake();
    descriptionText->SetKey("double_subcription");
    // A tap meant for the gift behind must not double it.
    buttonOK->interactable = false;
    OnDidShow({*this, [this] { buttonOK->interactable = true; }});
}

void DialogSubscriptionDouble::UpdateIcon(const RewardInfo& info) {
    icon->Init(info);
    // The offer opens for a gift that can be taken, so the tab is drawn as ready.
    icon->UpdateState(SubscriptionGiftTab::State::kReady);
}

void DialogSubscriptionDouble::OnOkButtonClicked() {
    // The three buttons share this latch: the first tap decides, and another one during the hiding
    // is ignored. The chosen action is handed to OnDidHide, so it waits until the offer has gone.
    if (std::exchange(isClicked, true)) return;
    PlaySound(Audio::kTap);
    OnDidHide(OnDoubleClicked).Hide(true);
}

void DialogSubscriptionDouble::OnClaimButtonClicked() {
    if (std::exchange(isClicked, true)) return;
    PlaySound(Audio::kTap);
    OnDidHide(OnClaimClicked).Hide(true);
}

void DialogSubscriptionDouble::OnCloseButtonCliced() {
    if (std::exchange(isClicked, true)) return;
    PlaySound(Audio::kTap);
    Hide(true);
}

void DialogSubscriptionDouble::Build() {
    // The panel's own close button is switched off in favour of one that goes through the latch.
    ui::Stack& panel = kit::Panel(*this, "double_title", {.width = 500, .ribbon = kit::Hue::kGold, .closable = false});
    kit::IconButton(kit::FrameOf(panel), "Close", kit::Icon("close"), kit::Hue::kRed, 54)
        .Floating()
        .At(ui::kTopRight, 12, 12)
        .OnClick(*this, &DialogSubscriptionDouble::OnCloseButtonCliced);

    ui::Stack& body = ui::AddRow(panel, "Body", 18);
    ui::Area& showcase = ui::AddArea(body, "Showcase").Sized(130, 130);
    kit::Rays(showcase, 180);
    icon = SubscriptionGiftTab::AddTo(showcase, "Gift", 92);
    icon->myButton->takesTaps = false;
    descriptionText = kit::Text(body, "Description", "", kit::kBody).Sized(240, 110);

    ui::Stack& buttons = ui::AddRow(panel, "Buttons", 16);
    kit::Button(buttons, "Claim", "star_track_take", kit::Hue::kGreen, {170, 58})
        .OnClick(*this, &DialogSubscriptionDouble::OnClaimButtonClicked);
    kit::TextButton& twice = kit::Button(buttons, "Double", "star_track_double", kit::Hue::kBlue, {170, 58});
    twice.WithIcon(kit::Icon("video")).OnClick(*this, &DialogSubscriptionDouble::OnOkButtonClicked);
    buttonOK = twice;
}

}  // namespace Tolvane
