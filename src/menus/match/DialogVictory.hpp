#pragma once

#include "dialogs/Dialog.hpp"
#include "runtime/text/DateTime.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

namespace kit {
class Shine;
}

/// Shows what a win has paid, adds its stars to the star track, and offers both once more for an ad.
class DialogVictory : public Dialog<DialogVictory> {
public:
    std::string GetScreen() const override { return "dialog_victory"; }

    virtual void Init();
    /// `coins` have been paid already; the stars, which depend on the match's length, are added here.
    virtual void UpdateInfo(int coins, rt::DateTime startTime);
    virtual void OnAdsButtonClicked();
    /// What the ad earns.
    virtual void GetReward();
    /// For the duel's dialog.
    virtual void SetGoToLobbyCallback(rt::Action) {}

    void SetOnNextLevelCallback(rt::Action callback) { nextLevelCallback = std::move(callback); }
    void OnNextLevelClicked();
    void ShowNoVideoDialog(const rt::LocalText& description);

    void OnStart() override;

protected:
    void Build() override;
    /// All of the layout but the button that leaves. Answers the row that it goes into.
    rt::ui::Stack& BuildRewards();

    /// Unless the buttons are locked, locks them and plays the ad that ends in `GetReward`. Should the dialog have
    /// gone by then, `coins` and the stars are granted without it.
    void WatchAdToDouble(int coins);
    static void Grant(int coins, int stars);

    rt::Ref<rt::ui::Button> adsButton;
    rt::Ref<rt::ui::Label> next_level;
    rt::Ref<rt::ui::Stack> dialog;
    rt::Ref<rt::ui::Label> CoinsText;
    rt::Ref<rt::ui::Label> StarsText;
    rt::Ref<rt::ui::Label> AdsCoinText;
    rt::Ref<rt::ui::Label> AdsStarText;
    rt::Action nextLevelCallback;
    bool LockButton = false;
    int starScore = 0;
    rt::Ref<kit::Shine> shiny;
    rt::Tween _sequence;

private:
    void BuildAdsButton(rt::ui::Stack& row);
};

}  // namespace Tolvane
