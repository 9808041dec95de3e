/*
 * Turns the purchase document into a catalogue keyed by shop type and looks packages up by
 * position. Read refuses a document that the wallet could not work with, and Get builds on Find,
 * turning its null into an exception.
 */
#include "foundation/player/IAPConfig.hpp"

#include "runtime/json/JsonRecord.hpp"
#include "runtime/text/Format.hpp"

namespace Tolvane {

rt::NameList NamesOf(ShopType) {
    // Must keep the order of the ShopType enumerators, because a name belongs to the value at its
    // position.
    static constexpr std::string_view kNames[] = {"gems", "coins", "subscriptions", "bundles"};
    return kNames;
}

void ElementShop::Describe(rt::JsonFields& fields) { fields("Package", Package)("Amount", Amount)("Price", Price); }

IAPConfig IAPConfig::Read(const rt::Json& document) {
    IAPConfig catalogue;
    for (const rt::Json& shop : document["shops"].Items()) {
        const auto type = rt::FromJson<ShopType>(shop["type"]);
        // The text has to equal the enumerator's name exactly, so "Coins" is refused.
        if (rt::EnumName(type) != shop["type"].AsString()) shop["type"].Fail("expected lower case");
        // A second shop of the same type replaces the first.
        catalogue.EntityShops[type] = {type, rt::FromJson<std::vector<ElementShop>>(shop["elements"])};
    }
    // The wallet takes its limits from the last package of these two shops, so neither may be
    // missing or empty; looking up position 0 catches both cases. The other shops may be absent.
    for (const ShopType type : {ShopType::kCoins, ShopType::kGems}) {
        if (!catalogue.Find(type, 0)) document["shops"].Fail(rt::Format("there are no packages of {0}", type));
    }
    return catalogue;
}

const ElementShop* IAPConfig::Find(ShopType shop, int index) const {
    const auto found = EntityShops.find(shop);
    // The signed size lets the int index be compared without conversion. The pointer returned
    // leads into the catalogue and holds only while that shop's list stays unchanged.
    if (found == EntityShops.end() || index < 0 || index >= std::ssize(found->second.Elements)) return nullptr;
    return &found->second.Elements[index];
}

const ElementShop& IAPConfig::Get(ShopType shop, int index) const {
    if (const ElementShop* package = Find(shop, index)) return *package;
    throw std::out_of_range(rt::Format("The shop of {0} has no package {1}", shop, index));
}

}  // namespace Tolvane
