#pragma once

#include <string_view>

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class AudioManager;

/// What the pause menu's three ways out do. Each runs once the menu has gone.
struct PauseCallback {
    rt::Action Resume;
    /// Without one, the menu offers no restart.
    rt::Action Restart;
    rt::Action Quit;
};

/// The pause menu, with the switches for music and sound.
class DialogPause final : public Dialog<DialogPause> {
public:
    std::string GetScreen() const override { return "dialog_pause"; }
    std::string GetCategory() const override { return "dialog_pause"; }

    void SetCallback(PauseCallback callback) { pauseCallback = std::move(callback); }

    void OnResumeButtonClicked();
    void OnRestartButtonClicked();
    void OnQuitButtonClicked();
    void OnMusicButtonClicked();
    void OnSoundButtonClicked();

    void OnStart() override;

private:
    void Build() override;
    /// `playResult` is empty when the match goes on.
    void Leave(std::string_view buttonName, std::string_view playResult, rt::Action next);
    void ShowSwitches();

    rt::Ref<rt::ui::Label> pause;
    rt::Ref<rt::ui::Label> resume;
    rt::Ref<rt::ui::Label> restart;
    rt::Ref<rt::ui::Label> quit;
    rt::Ref<rt::ui::Box> dialog;
    rt::Ref<rt::ui::Image> MusicImage;
    rt::Ref<rt::ui::Image> SoundImage;
    PauseCallback pauseCallback;
    rt::Ref<AudioManager> audioManager;
    bool LockButton = false;
};

}  // namespace Tolvane
