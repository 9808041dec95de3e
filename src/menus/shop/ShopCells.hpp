#pragma once

#include <string>

#include "menus/shop/Catalogue.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// Shows one offer of a shop, and hands its clicks to whoever runs the shop.
class ShopCell : public rt::Component {
public:
    rt::Ref<rt::ui::Label> amountText;
    rt::Ref<rt::ui::Label> priceText;

    rt::ui::Box& GetBox() const;
    void UpdateAmount(int amount);
    virtual void OnAdsButtonClicked() = 0;
};

/// A cell of the coin shop.
class CoinShop : public ShopCell {
public:
    using Handler = rt::Callback<void(StoreItem)>;

    explicit CoinShop(StoreItem item) : storeItem(item) {}

    const StoreItem storeItem;

    void SetOnBuyClicked(Handler handler) { BuyClickedCallback = std::move(handler); }
    void SetOnAdsClicked(Handler handler) { AdsClickedCallback = std::move(handler); }
    /// In gems.
    void UpdatePrice(float price);

    void OnBuyButtonClicked() { BuyClickedCallback(storeItem); }
    void OnAdsButtonClicked() override { AdsClickedCallback(storeItem); }

private:
    Handler BuyClickedCallback;
    Handler AdsClickedCallback;
};

/// A cell of the gem shop.
class GemShop : public ShopCell {
public:
    using Handler = rt::Callback<void(IapItem)>;

    explicit GemShop(IapItem item) : iapItem(item) {}

    const IapItem iapItem;

    void SetOnBuyClicked(Handler handler) { BuyClickedCallback = std::move(handler); }
    void SetOnAdsClicked(Handler handler) { AdsClickedCallback = std::move(handler); }
    /// The store's text. An empty one leaves the button's caption as it is.
    void UpdatePrice(std::string price);

    void OnBuyButtonClicked() { BuyClickedCallback(iapItem); }
    void OnAdsButtonClicked() override { AdsClickedCallback(iapItem); }

private:
    Handler BuyClickedCallback;
    Handler AdsClickedCallback;
};

}  // namespace Tolvane
