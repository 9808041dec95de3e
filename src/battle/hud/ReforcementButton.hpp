#pragma once

#include <array>

#include "battle/level/LevelCallbacks.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class GameplayBanner;
class GemBar;

/// Who asked for the reinforcement button. Each may be served once in a match.
enum class WhomShowButton { kStatus, kEnemey };

/// How the reinforcement button reaches the match.
struct ReinforcementCallback {
    /// Who comes is the level's business: the player gets what its enemy would.
    CallReinforcementsAction CallReinforments;
    rt::Action HideAdsButton;
};

/// Appears when the player's statue is below half health, and calls reinforcements for gems or for an ad.
class ReforcementButton final : public rt::Component, public IReforcementButton {
public:
    /// Adds the widget, hidden; its node has a box to place it by.
    static ReforcementButton& AddTo(rt::ui::Parent parent, rt::ui::Canvas& canvasDialog);

    /// The groups that a call names; set in the template.
    std::vector<ReforcementInfo> reforcementInfos;
    rt::Ref<rt::ui::Button> button;
    // Each may be absent.
    rt::Ref<GemBar> gemBar;
    rt::Ref<GameplayBanner> gameplayBanner;

    void InitReforcement(Engine::Health& allyHealth, CallReinforcementsAction callReinforcements,
                         rt::Action hideAdSoldiers) override;
    bool IsShowing() const override;
    void ShowButton(WhomShowButton whom);
    void HideButton();

    void OnReforcementsClicked();
    void OnDialogBuyClicked(bool isGems);

private:
    void CheckHealth();
    void SwitchBanner(bool on) const;
    void CallReinforcementsBuyGems();
    void WatchAdsToCallReinforcement();
    void CallReinforcementsAd();
    void CallReinforcement();
    void ShowNoVideoDialog(std::string_view descriptionKey) const;

    bool& WasServed(WhomShowButton whom) { return activated[static_cast<std::size_t>(whom)]; }

    rt::Ref<rt::ui::Canvas> canvasDialog;
    std::array<bool, 2> activated{};
    WhomShowButton whomCall = WhomShowButton::kStatus;
    rt::Ref<Engine::Health> allyHeath;
    ReinforcementCallback reinForcementCallback;
};

}  // namespace Tolvane
