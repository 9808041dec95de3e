#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/text/EnumNames.hpp"

namespace rt {
class Json;
class JsonFields;
}  // namespace rt

namespace Tolvane {

enum class ShopType { kGems, kCoins, kSubscriptions, kBundles };
rt::NameList NamesOf(ShopType);

/// One package of a shop.
struct ElementShop {
    /// The package's name in analytics and, for one bought with money, the store's product identifier.
    std::string Package;
    /// The coins or gems that it grants.
    int Amount = 0;
    /// For a coin package, in gems; the others show the store's price.
    float Price = 0;

    void Describe(rt::JsonFields& fields);
};

struct EntityShop {
    ShopType Type = ShopType::kGems;
    std::vector<ElementShop> Elements;
};

/// The purchase catalogue.
struct IAPConfig {
    std::map<ShopType, EntityShop> EntityShops;

    /// Throws unless the document has coin and gem packages.
    static IAPConfig Read(const rt::Json& document);

    /// Null when the shop or the position does not exist.
    const ElementShop* Find(ShopType shop, int index) const;
    /// Throws instead.
    const ElementShop& Get(ShopType shop, int index) const;
};

}  // namespace Tolvane
