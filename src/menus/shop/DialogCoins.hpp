#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class GemBar;
class ShopCounter;

/// The coin shop: packs for gems, and free coins for ads.
class DialogCoins final : public Dialog<DialogCoins> {
public:
    /// Opens the gem shop, as this one closes.
    rt::Action OnChangeToGemsCallback;

    std::string GetScreen() const override { return "dialog_coins"; }
    void SetOnChangeToGems(rt::Action callback) { OnChangeToGemsCallback = std::move(callback); }

    void OnGemsButtonClicked();
    void OnBackButtonClicked();

    void OnStart() override;
    void OnDestroy() override;

private:
    void Build() override;
    void Leave(const char* buttonName, const rt::Action& next);

    rt::Ref<GemBar> gemBar;
    rt::Ref<ShopCounter> counter_;
    bool IsClick = false;
};

}  // namespace Tolvane
