/*
 * Gives the store's enums their names as text, and makes LocalStorefront the store that
 * GetStorefront hands out.
 */
#include "sdk/store/Storefront.hpp"

#include "runtime/core/Global.hpp"
#include "sdk/store/LocalStorefront.hpp"

namespace sdk {

rt::NameList NamesOf(ProductType) {
    // The names stand in the order in which the enum declares its values, so a new value needs its
    // name at the same place.
    static constexpr std::string_view kNames[] = {"Consumable", "NonConsumable", "Subscription"};
    return kNames;
}

rt::NameList NamesOf(StartFailure) {
    static constexpr std::string_view kNames[] = {"Unavailable", "NoProducts"};
    return kNames;
}

rt::NameList NamesOf(PurchaseFailure) {
    static constexpr std::string_view kNames[] = {"UserCancelled", "PaymentDeclined", "AlreadyOwned", "Busy",
                                                  "UnknownProduct"};
    return kNames;
}

Storefront& GetStorefront() { return rt::Global<LocalStorefront>(); }

}  // namespace sdk
