#pragma once

#include <string>

#include "runtime/json/JsonRecord.hpp"
#include "sdk/store/Storefront.hpp"

namespace sdk {

/// One product on the local store's shelf, from the asset "Store/products".
struct Listing {
    std::string id;
    ProductType type = ProductType::kConsumable;
    /// A text key.
    std::string title;
    /// A picture's path.
    std::string icon;
    std::string price;
    /// How long a subscription lasts.
    int days = 0;

    void Describe(rt::JsonFields& fields) {
        fields.Required("id", id).Required("type", type).Required("title", title).Required("price", price);
        fields("icon", icon)("days", days);
    }
};

}  // namespace sdk
