#pragma once

#include <array>
#include <string_view>

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class AudioManager;

/// Asks for stars. All five lead to the store's page, and fewer to a message for the studio.
class DialogRate final : public Dialog<DialogRate> {
public:
    static constexpr int kStars = 5;

    std::string GetScreen() const override { return "dialog_rate"; }
    std::string GetCategory() const override { return "dialog_rate"; }

    void Init();
    /// Lights that many stars.
    void UpdateRating(int starId);
    void SwitchToMessage();

    void OnStartClicked(int starId);
    void OnRateButtonClicked();
    void OnSendButtonClicked();

    void GoToStorePage();
    void DoSendMessage(std::string_view body);
    /// Makes a text safe as one value of a link. A blank becomes "%20", since mail programs keep a "+".
    static std::string MyEscapeURL(std::string_view URL);

    void OnStart() override;

private:
    void Build() override;
    void ShowStep(bool asksForMessage);

    rt::Ref<rt::ui::Label> title;
    rt::Ref<rt::ui::TextField> input;
    rt::Ref<rt::ui::Box> startButtons;
    std::array<rt::Ref<rt::ui::Image>, kStars> activeStars;
    rt::Ref<rt::ui::Button> rateButton;
    rt::Ref<rt::ui::Button> sendButton;
    int rate = 0;
    rt::Ref<AudioManager> audioManager;
};

}  // namespace Tolvane
