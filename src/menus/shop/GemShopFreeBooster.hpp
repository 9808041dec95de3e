#pragma once

#include "menus/shop/FreeAdChain.hpp"
#include "menus/shop/FreeCells.hpp"

namespace Tolvane {

class DialogBooster;

/// The booster panel's button for free gems. It locks only itself while its ads run.
class GemShopFreeBooster final : public GemShopFree {
public:
    rt::Ref<rt::ui::Button> button;
    rt::Ref<DialogBooster> dialogBooster;

    /// A round button "FreeGems"; place it through `GetBox`. It switches its own node, so hide it by a parent.
    static GemShopFreeBooster& AddTo(rt::Node& parent, DialogBooster& dialogBooster, float side = 76);

    void UpdateAmountText() override;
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
