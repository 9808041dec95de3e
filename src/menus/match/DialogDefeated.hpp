#pragma once

#include <array>

#include "dialogs/Dialog.hpp"
#include "foundation/rewards/DefeatBonus.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

namespace kit {
class Shine;
}

class DefeatedButton;
class StoreManager;

/// Takes stars for a lost match, and sells help for the next one: each bonus once, for gems or for an ad.
class DialogDefeated : public Dialog<DialogDefeated> {
public:
    static constexpr int kBonusPrice = 15;

    std::string GetScreen() const override { return "dialog_defeat"; }

    void OnStart() override;
    virtual void Init();
    /// For the duel's dialog.
    virtual void SetGoToLobbyCallback(rt::Action) {}

    void SetOnRetryCallback(rt::Action callback) { retryCallback = std::move(callback); }
    void ShowCanvasDefeated(rt::ui::Canvas& canvas) { Show(canvas, true); }

    /// `cell` is the one that was tapped, if any.
    void SetChosenBonus(DefeatBonus bonus, DefeatedButton* cell = nullptr);
    DefeatedButton* GetChosenButton() const { return FindButton(_defeatBonus); }

    void OnPayButtonClicked();
    void OnAdsButtonClicked();
    void OnRetryButtonClicked();
    void GetReward(DefeatBonus bonus);
    void ShowNoVideoDialog(const rt::LocalText& description);

protected:
    /// A dialog without the offer starts from `BuildDefeatPanel` instead, and replaces `OnStart` and `Init` too.
    void Build() override;

    rt::Ref<rt::ui::Button> adsButton;
    rt::Ref<rt::ui::Label> minusStarText;
    rt::Ref<rt::ui::Label> try_again;
    rt::Ref<rt::ui::Label> retry;
    rt::Ref<rt::ui::Label> tittleText;
    rt::Ref<rt::ui::Label> detailText;
    rt::Ref<rt::ui::Stack> dialog;

private:
    static constexpr std::size_t kBonusCount = 4;
    static constexpr int minusStar = 5;

    void BuildOffer(rt::ui::Stack& panel);
    DefeatedButton* FindButton(DefeatBonus bonus) const;
    bool IsTaken(DefeatBonus bonus) const { return checkValidBonus.at(static_cast<std::size_t>(bonus)); }

    std::vector<rt::Ref<DefeatedButton>> defeatedButton;
    DefeatBonus _defeatBonus = DefeatBonus::kMinerArmy;
    /// Which bonuses have been taken in this dialog.
    std::array<bool, kBonusCount> checkValidBonus{};
    rt::Ref<rt::ui::Box> DialogButtonPanel;
    rt::Action retryCallback;
    bool LockButton = false;
    rt::Ref<kit::Shine> shiny;
    rt::Ref<StoreManager> _storeManager;
    rt::Tween _sequence;
};

}  // namespace Tolvane
