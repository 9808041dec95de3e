#pragma once

#include "menus/shop/FreeAdChain.hpp"
#include "menus/shop/FreeCells.hpp"

namespace Tolvane {

class DialogBase;
class GemBar;

/// The upgrade screen's button for free coins. It never starts a new period.
class CoinShopFreeUpgrade final : public CoinShopFree {
public:
    rt::Ref<DialogBase> dialogUpgrade;
    /// Where the coins fly to. Set it before the first tap.
    rt::Ref<GemBar> gemBar;

    /// A round button "FreeCoins"; place it through `GetBox`.
    static CoinShopFreeUpgrade& AddTo(rt::Node& parent, DialogBase& dialogUpgrade, float side = 64);

    void OnAdsButtonClicked() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool StandsInShop() const override { return false; }
    void CheckToHideButton();
    void Celebrate(rt::Action offerMore);

    FreeAdChain freeAds_;
    bool isListening_ = false;
};

}  // namespace Tolvane
