#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class GemBar;
class ShopCounter;

/// The gem shop: packs and no-ads for money, and free gems for ads.
class DialogGems final : public Dialog<DialogGems> {
public:
    /// Opens the coin shop, as this one closes.
    rt::Action OnChangeToCoinsCallback;

    std::string GetScreen() const override { return "dialog_iap_shop_gems"; }
    void SetOnChangeToCoins(rt::Action callback) { OnChangeToCoinsCallback = std::move(callback); }

    void OnCoinButtonClicked();
    void OnBackButtonClicked();

    void OnStart() override;
    void OnDestroy() override;

private:
    void Build() override;
    void Leave(const char* category, const char* buttonName, const rt::Action& next);

    rt::Ref<GemBar> gemBar;
    /// Hidden: purchases are restored in the main menu's shop.
    rt::Ref<rt::ui::Button> restoreButton;
    rt::Ref<ShopCounter> counter_;
};

}  // namespace Tolvane
