/*
 * Pauses the match behind a menu with three ways out and two audio switches. Resume, restart and
 * quit all go through `Leave`, which locks the menu, reports the click, and runs the chosen action
 * once the menu has hidden. The switches leave the menu open and change `AudioManager` directly.
 * `Build` makes captions and pictures without content, and `OnStart` fills them in, so the
 * callbacks must be set before it runs.
 */
#include "menus/match/DialogPause.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/kit/Kit.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/settings/SwitchPicture.hpp"

namespace Tolvane {

void DialogPause::OnStart() {
    pause->SetKey("pause");
    resume->SetKey("resume");
    restart->SetKey("restart");
    quit->SetKey("quit");
    // Only the caption is kept from `Build`, so the button is found by climbing from it. Without a
    // restart action the whole button is hidden.
    restart->GetNode().FindAbove<ui::Button>()->SetVisible(static_cast<bool>(pauseCallback.Restart));
    audioManager = ServiceLocator::Resolve<AudioManager>();
    // Reads `audioManager`, so it has to follow the line that resolves it.
    ShowSwitches();
}

void DialogPause::OnResumeButtonClicked() { Leave("Resume Button", {}, pauseCallback.Resume); }

void DialogPause::OnRestartButtonClicked() {
    Leave("Restart Button", Track::Result::Play::PLAY_RESTART, pauseCallback.Restart);
}

void DialogPause::OnQuitButtonClicked() { Leave("Quit Button", Track::Result::Play::PLAY_QUIT, pauseCallback.Quit); }

void DialogPause::Leave(std::string_view buttonName, std::string_view playResult, rt::Action next) {
    // The first way out wins: a click on quit while the menu hides after resume does nothing.
    if (std::exchange(LockButton, true)) return;
    const auto& analytics = AnalyticsController::GetInstance();
    analytics.TrackEventClick(GetCategory(), buttonName);
    // Resume passes an empty result, so the match gets no play event; restart and quit report
    // theirs.
    if (!playResult.empty()) analytics.TrackEventPlay(playResult, "", "", 0);
    PlaySound(Audio::kTap);
    OnDidHide(std::move(next)).Hide(true);
}

void DialogPause::OnMusicButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(GetCategory(), "Music Button");
    PlaySound(Audio::kTap);
    audioManager->SetMusicEnabled(!audioManager->IsMusicEnabled());
    ShowSwitches();
}

void DialogPause::OnSoundButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(GetCategory(), "Sound Button");
    audioManager->SetSoundEnabled(!audioManager->IsSoundEnabled());
    // Checked after the switch, so turning sound on is confirmed by a tap and turning it off stays
    // silent.
    if (audioManager->IsSoundEnabled()) PlaySound(Audio::kTap);
    ShowSwitches();
}

// Takes the state from `AudioManager` rather than from the click, so the pictures show what is
// really set.
void DialogPause::ShowSwitches() {
    MusicImage->picture = SwitchPicture("Music", audioManager->IsMusicEnabled());
    SoundImage->picture = SwitchPicture("Sound", audioManager->IsSoundEnabled());
}

void DialogPause::Build() {
    auto& panel = kit::Panel(*this, "pause", {.width = 420, .closable = false});
    pause = kit::TitleOf(panel);
    dialog = kit::FrameOf(panel);

    const auto addButton = [&](const char* name, const char* icon, kit::Hue hue, float height, auto handler) {
        auto& button = kit::Button(panel, name, "", hue, {kit::kLarge.x, height}).WithIcon(kit::Icon(icon));
        button.OnClick(*this, handler);
        return button.caption;
    };
    resume = addButton("Resume", "play", kit::Hue::kGreen, kit::kLarge.y, &DialogPause::OnResumeButtonClicked);
    restart = addButton("Restart", "restart", kit::Hue::kBlue, kit::kMedium.y, &DialogPause::OnRestartButtonClicked);
    quit = addButton("Quit", "home", kit::Hue::kRed, kit::kMedium.y, &DialogPause::OnQuitButtonClicked);

    kit::Divider(panel);
    auto& switches = ui::AddRow(panel, "Switches", 28);
    const auto addSwitch = [&](const char* name, auto handler) {
        auto& button = kit::IconButton(switches, name, {}, kit::Hue::kBlue, 68);
        button.OnClick(*this, handler);
        // The picture starts empty; `ShowSwitches` chooses it.
        return button.icon;
    };
    MusicImage = addSwitch("Music", &DialogPause::OnMusicButtonClicked);
    SoundImage = addSwitch("Sound", &DialogPause::OnSoundButtonClicked);
}

}  // namespace Tolvane
