#pragma once

#include "menus/shop/FreeAdChain.hpp"
#include "menus/shop/FreeCells.hpp"
#include "runtime/core/Math.hpp"

namespace Tolvane {

/// The battle screen's button for free gems. The reward shows on a counter that slides in from above the screen.
class GemShopFreeGamePlay final : public GemShopFree {
public:
    rt::Ref<rt::ui::Canvas> canvasDialog;

    /// A round button "FreeGems"; place it through `GetBox`.
    static GemShopFreeGamePlay& AddTo(rt::Node& parent, rt::ui::Canvas& canvasDialog, float side = 60);

    void UpdateAmountText() override;
    void OnAdsButtonClicked() override;
    void OnStart() override;

private:
    bool StandsInShop() const override { return false; }
    void ShowGemBar(rt::Action offerMore);

    rt::Ref<rt::ui::Box> gemBar;
    rt::Ref<rt::ui::Label> gemsText_;
    rt::Vec2 gemBarOriginPos;
    FreeAdChain freeAds_;
};

}  // namespace Tolvane
