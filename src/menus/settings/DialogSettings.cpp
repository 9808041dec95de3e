/*
 * Shows the settings: switches for music and sound, a button to the language picker, and the
 * version. Build leaves the pictures and several texts blank, and OnStart calls Init to fill them
 * from the audio manager and the saved language. The audio manager holds the state of the
 * switches; the dialog keeps no copy, and each click changes it there and then redraws that one
 * picture.
 */
#include "menus/settings/DialogSettings.hpp"

#include "analytics/tracking/Module.hpp"
#include "dialogs/kit/Kit.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/main/MenuClick.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/Languages.hpp"
#include "menus/settings/SwitchPicture.hpp"
#include "runtime/os/System.hpp"

namespace Tolvane {
namespace {

/// Answers the image that shows the switch's state.
ui::Image& AddSwitch(ui::Parent row, std::string name, std::string key, rt::Action onClick) {
    // The state image gets no picture here. UpdateMusicButton and UpdateSoundButton set it.
    ui::Button& button = ui::AddButton(row, std::move(name), kit::Piece("card")).Sized(164, 128);
    button.onClick.Add(std::move(onClick));
    kit::Text(button, "Text", std::move(key), kit::kBody.Sized(21)).FillWidth(10, 10).At(ui::kBottom, 0, 14);
    return ui::AddImage(button, "State").Sized(70).At(ui::kTop, 0, -12);
}

}  // namespace

void DialogSettings::OnStart() {
    Init();
    Module::Tracking().TrackConversion(Track::Conversion::DialogSettings);
}

void DialogSettings::Init() {
    // Must come first, as both update methods below read through this reference.
    _audioManager = ServiceLocator::Resolve<AudioManager>();
    UpdateMusicButton();
    UpdateSoundButton();
    version->SetText(rt::os::VersionText());
    languageText->SetText(GetLanguageString(Languages::GetSaved()));
}

void DialogSettings::UpdateMusicButton() {
    musicImage->picture = SwitchPicture("Music", _audioManager->IsMusicEnabled());
}

void DialogSettings::UpdateSoundButton() {
    soundImage->picture = SwitchPicture("Sound", _audioManager->IsSoundEnabled());
}

std::string DialogSettings::GetLanguageString(std::string_view lang) { return Languages::NameOf(lang); }

void DialogSettings::OnLanguageButtonClicked() {
    AcknowledgeMenuClick("Language Button");
    // The picker opens without a callback and on this dialog's canvas, after which this dialog
    // hides. The language caption is written only in Init, so it is not refreshed by a choice made
    // there.
    DialogLangue::Create().Init({}).Show(*GetCanvas(), false);
    Hide(true);
}

void DialogSettings::OnMusicButtonClicked() {
    AcknowledgeMenuClick("Music Button");
    _audioManager->SetMusicEnabled(!_audioManager->IsMusicEnabled());
    UpdateMusicButton();
}

void DialogSettings::OnSoundButtonClicked() {
    TrackMenuClick("Sound Button");
    _audioManager->SetSoundEnabled(!_audioManager->IsSoundEnabled());
    // Asked after the switch has been flipped: turning sound on is confirmed with a tap, and
    // turning it off stays silent.
    if (_audioManager->IsSoundEnabled()) PlaySound(Audio::kTap);
    UpdateSoundButton();
}

void DialogSettings::Build() {
    ui::Stack& panel = kit::Panel(*this, "settings", {.width = 440});

    ui::Stack& switches = ui::AddRow(panel, "Switches", 16);
    musicImage = AddSwitch(switches, "Music", "settings_music", {*this, &DialogSettings::OnMusicButtonClicked});
    soundImage = AddSwitch(switches, "Sound", "settings_sound", {*this, &DialogSettings::OnSoundButtonClicked});

    kit::Divider(panel, "langue");
    kit::TextButton& language = kit::Button(panel, "Language", "", kit::Hue::kBlue).WithIcon(kit::Icon("language"));
    language.FillWidth().OnClick(*this, &DialogSettings::OnLanguageButtonClicked);
    // The button is created without a text of its own, and Init writes the name of the saved
    // language into this caption.
    languageText = language.caption;

    ui::Stack& footer = ui::AddRow(panel, "Footer", 5);
    kit::Text(footer, "Caption", "settings_version", kit::kNote);
    version = ui::AddLabel(footer, "Version", {}, kit::kNote);
}

}  // namespace Tolvane
