#pragma once

#include <string_view>

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class AudioManager;

/// The switches for music and sound, the way to the language picker, and the version.
class DialogSettings final : public Dialog<DialogSettings> {
public:
    std::string GetScreen() const override { return "dialog_settings"; }
    std::string GetCategory() const override { return "dialog_settings"; }

    void Init();
    void UpdateMusicButton();
    void UpdateSoundButton();
    static std::string GetLanguageString(std::string_view lang);

    void OnLanguageButtonClicked();
    void OnMusicButtonClicked();
    void OnSoundButtonClicked();

    void OnStart() override;

private:
    void Build() override;

    rt::Ref<rt::ui::Image> musicImage;
    rt::Ref<rt::ui::Image> soundImage;
    rt::Ref<rt::ui::Label> version;
    rt::Ref<rt::ui::Label> languageText;
    rt::Ref<AudioManager> _audioManager;
};

}  // namespace Tolvane
