/*
 * Asks for a rating in one or two steps within the same panel. Build creates the controls of both
 * steps, and ShowStep decides which of them are visible. A tap on a star only stores and lights
 * the rating. The rate button then either leaves for the store page or switches to the message
 * step, whose send button opens a mail link. Both exits wait until the dialog has hidden.
 */
#include "menus/rating/DialogRate.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/Module.hpp"
#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/rating/StorePage.hpp"
#include "runtime/text/Strings.hpp"

namespace Tolvane {

void DialogRate::OnStart() {
    Init();
    Module::Tracking().TrackConversion(Track::Conversion::DialogRate);
}

void DialogRate::Init() {
    audioManager = ServiceLocator::Resolve<AudioManager>();
    ShowStep(false);
    UpdateRating(0);
}

void DialogRate::UpdateRating(int starId) {
    rate = starId;
    // With a rating of 3, stars 1 to 3 are lit and 4 and 5 go dark, so a lower choice also takes
    // stars back.
    for (int star = 1; const auto& image : activeStars) image->SetVisible(star++ <= rate);
    // Zero means that nothing has been chosen yet, and the button stays disabled until a star is
    // tapped.
    rateButton->interactable = rate != 0;
}

void DialogRate::SwitchToMessage() { ShowStep(true); }

void DialogRate::ShowStep(bool asksForMessage) {
    startButtons->SetVisible(!asksForMessage);
    rateButton->SetVisible(!asksForMessage);
    input->SetVisible(asksForMessage);
    sendButton->SetVisible(asksForMessage);
    title->SetKey(asksForMessage ? "any_suggestions" : "like_this_game");
}

void DialogRate::OnStartClicked(int starId) {
    audioManager->PlaySound(Audio::kTap);
    UpdateRating(starId);
}

void DialogRate::OnRateButtonClicked() {
    // Recorded ahead of the branch, so the player counts as having rated even if the message step
    // is left without sending.
    ServiceLocator::Resolve<StoreManager>().SetIsHadRating(true);
    audioManager->PlaySound(Audio::kTap);
    if (rate == kStars) {
        OnDidHide({*this, &DialogRate::GoToStorePage}).Hide(true);
    } else {
        SwitchToMessage();
    }
}

void DialogRate::OnSendButtonClicked() {
    audioManager->PlaySound(Audio::kTap);
    const std::string message = input->GetText();
    // An empty message keeps the dialog open, with nothing tracked or sent.
    if (message.empty()) return;
    OnDidHide({*this, [this, message] { DoSendMessage(message); }}).Hide(true);
}

void DialogRate::GoToStorePage() {
    AnalyticsController::GetInstance().TrackEventClick(GetCategory(), "Rate Button");
    OpenStorePage();
}

void DialogRate::DoSendMessage(std::string_view body) {
    AnalyticsController::GetInstance().TrackEventClick(GetCategory(), "Send Button");
    const std::string address = rt::Settings::Current().GetString("links.support_mail");
    // Subject and body are escaped one by one, because a raw "&" in the message would end the body
    // and start another field.
    rt::os::OpenLink("mailto:" + address + "?subject=" + MyEscapeURL("Tolvane User Message") +
                     "&body=" + MyEscapeURL(body));
}

std::string DialogRate::MyEscapeURL(std::string_view URL) { return rt::EscapeUriComponent(URL); }

void DialogRate::Build() {
    ui::Stack& panel = kit::Panel(*this, "rate_title", {.width = 480, .ribbon = kit::Hue::kGold});
    title = kit::Paragraph(panel, "Question", "like_this_game", kit::kHeading.Sized(25));

    ui::Stack& stars = ui::AddRow(panel, "Stars", 6);
    startButtons = stars;
    for (int star = 1; auto& lit : activeStars) {
        ui::Button& button = ui::AddButton(stars, rt::Format("Star{0}", star), kit::Icon("star_empty")).Sized(68);
        // The number is captured by value, so each button keeps its own while the loop counts on.
        button.OnClick(*this, [this, star] { OnStartClicked(star); });
        lit = ui::AddImage(button, "Lit", kit::Icon("star")).Fill();
        ++star;
    }

    input = kit::Field(panel, "Message", "rate_placeholder", 4);
    // Applies to the text as typed. Escaping comes later and lengthens it, a blank growing to
    // three characters.
    input->maxLength = 500;

    rateButton = kit::Button(panel, "Rate", "rate_button").OnClick(*this, &DialogRate::OnRateButtonClicked);
    sendButton = kit::Button(panel, "Send", "rate_send", kit::Hue::kBlue)
                     .WithIcon(kit::Icon("mail"))
                     .OnClick(*this, &DialogRate::OnSendButtonClicked);
}

}  // namespace Tolvane
