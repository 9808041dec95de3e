#pragma once

#include "foundation/player/StoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "monetisation/purchases/IapManager.hpp"

namespace Tolvane {

/// What the coin shop offers. Each value is also the position in the wallet's coin shop.
enum class StoreItem { kFreeCoinsAds, kCoinsPack1, kCoinsPack2, kCoinsPack3, kCoinsPack4, kCoinsPack5 };

inline const ElementShop& PackageOf(StoreItem item) {
    return ServiceLocator::Resolve<StoreManager>().GetCoinsPackage(static_cast<int>(item));
}

/// For the items of the gem shop: no-ads, the free gems and the five packs.
inline const ElementShop& PackageOf(IapItem item) {
    return ServiceLocator::Resolve<StoreManager>().GetGemsPackage(static_cast<int>(item));
}

}  // namespace Tolvane
