/*
 * Turns the empire document into records: each Describe pairs JSON member names with the fields
 * they fill, down to the talents and troops.
 */
#include "foundation/config/DataEmpire.hpp"

#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane {

void DataEmpireTalent::Describe(rt::JsonFields& fields) {
    fields("Id", Id)("Header", Header)("Icon", Icon)("Text", Text)("Value", Value);
}

void DataEmpireTroop::Describe(rt::JsonFields& fields) { fields("Icon", Icon)("Text", Text); }

void DataEmpire::Describe(rt::JsonFields& fields) { fields("Name", Name)("Talents", Talents)("Troops", Troops); }

Empires LoadEmpires() {
    // Returned by value, so it outlasts a later change of the document.
    return rt::FromJson<Empires>(ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::Empire));
}

}  // namespace Tolvane
