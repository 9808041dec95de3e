#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// Asks whether reinforcements are to be paid with gems or with an ad. Whoever opened it does the rest.
class DialogBuyReinforcements final : public Dialog<DialogBuyReinforcements> {
public:
    /// Takes true for gems and false for an ad.
    using BuyCallback = rt::Callback<void(bool)>;

    /// Runs once the dialog has gone.
    BuyCallback OnDialogBuyClicked;
    bool IsClicked = false;

    std::string GetScreen() const override { return "dialog_reinforcement"; }

    void SetOnDialogBuyCallback(BuyCallback callback) { OnDialogBuyClicked = std::move(callback); }
    void OnGemsButtonClicked() { Choose(true); }
    void OnAdsButtonClicked() { Choose(false); }

    void OnWake() override;

private:
    void Build() override;
    void Choose(bool paysGems);

    rt::Ref<rt::ui::Label> gemsText;
};

}  // namespace Tolvane
