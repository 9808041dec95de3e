#pragma once

#include <vector>

#include "menus/shop/Catalogue.hpp"
#include "menus/shop/FreeAdChain.hpp"
#include "runtime/scene/Component.hpp"

namespace Tolvane {

class CoinShop;
class DialogWaiting;
class GemBar;
class GemShop;

/// Does the business of a shop dialog: sells coins for gems and gems for money, pays for ads and restores purchases.
/// What has been paid for or watched reaches the wallet even if the shop has gone before the answer comes.
class ShopCounter final : public rt::Component {
public:
    /// In the order of `StoreItem`; empty in a shop without coins.
    std::vector<rt::Ref<CoinShop>> coins;
    /// In the order of `IapItem`; empty in a shop without gems.
    std::vector<rt::Ref<GemShop>> gems;
    /// Set while a sale or a restore is in progress.
    bool IsClicked = false;
    /// Runs when the player has closed the notice about too few gems.
    rt::Action onShortOfGems;
    /// Logged with each offer of more free coins.
    std::string coinOfferLog;

    /// Fills in the cells and starts taking their clicks. Notices go on `canvas`, and rewards fly to `gemBar`.
    void Open(rt::ui::Canvas& canvas, GemBar& gemBar);

    void OnBuyCoinClicked(StoreItem item);
    void OnAdsCoinClicked(StoreItem item);
    void OnBuyGemClicked(IapItem item);
    void OnAdsGemClicked(IapItem item);
    void OnRestoreClicked();

private:
    static rt::Task<> DoPurchase(IapItem item, rt::Ref<ShopCounter> shop, rt::Ref<DialogWaiting> waiting);
    static rt::Task<> DoRestore(rt::Ref<ShopCounter> shop, rt::Ref<DialogWaiting> waiting);

    CoinShop& CellOf(StoreItem item) const;
    GemShop& CellOf(IapItem item) const;
    void CelebrateFreeCoins(rt::Action offerMore);
    void CelebrateFreeGems(rt::Action offerMore);
    void AwaitOffer(const rt::Action& offerMore);
    void UpdateNoAdsCell();
    /// Ends a purchase or a restore, with a notice if there is a key.
    void Conclude(const char* noticeKey = nullptr);

    rt::Ref<rt::ui::Canvas> canvas_;
    rt::Ref<GemBar> gemBar_;
    FreeAdChain freeAds_;
};

}  // namespace Tolvane
