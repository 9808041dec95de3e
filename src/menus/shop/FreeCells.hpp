#pragma once

#include "menus/shop/FreeAllowance.hpp"
#include "menus/shop/ShopCells.hpp"

namespace Tolvane {

/// A cell that pays for a rewarded ad, a limited number of times in a period. It is hidden once they are used up.
template <class Cell>
class FreeCell : public Cell {
public:
    /// Counts the ads watched; a cell may do without.
    rt::Ref<rt::ui::Label> remainText;

    const FreeAllowance& GetAllowance() const { return allowance_; }
    bool IsAvailable() const { return allowance_.IsAvailable(); }

    /// Counts an ad whose reward has been paid.
    void OnReceiveReward();
    void ResetRemainFreeAds() { allowance_.StartPeriod(); }
    void UpdateRemainText();
    virtual void UpdateAmountText() { this->UpdateAmount(allowance_.GetAmount()); }

    void OnAdsButtonClicked() override;
    /// The only moment at which a new period can begin.
    void OnStart() override;
    void OnUpdate() override;

protected:
    template <class Item>
    FreeCell(Item item, FreeAllowance::Currency currency) : Cell(item), allowance_(currency) {}

    /// False for the shortcuts on other screens, which analytics tells apart.
    virtual bool StandsInShop() const { return true; }

private:
    void Refresh();

    FreeAllowance allowance_;
    int shownCount_ = 0;
};

extern template class FreeCell<CoinShop>;
extern template class FreeCell<GemShop>;

/// The coin shop's first cell.
class CoinShopFree : public FreeCell<CoinShop> {
public:
    CoinShopFree() : FreeCell(StoreItem::kFreeCoinsAds, FreeAllowance::Currency::kCoins) {}

    int GetAmount() const { return GetAllowance().GetAmount(); }
};

/// The gem shop's second cell.
class GemShopFree : public FreeCell<GemShop> {
public:
    GemShopFree() : FreeCell(IapItem::kFreeGemAds, FreeAllowance::Currency::kGems) {}
};

}  // namespace Tolvane
