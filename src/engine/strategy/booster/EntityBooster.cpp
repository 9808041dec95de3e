/*
 * Binds the members of booster records to their JSON keys; an effect's keys are capitalised, while
 * the booster's own are lower-case.
 */
#include "engine/strategy/booster/EntityBooster.hpp"

#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

void ElementBooster::Describe(rt::JsonFields& fields) {
    fields("Id", Id)("Target", Target)("Amount", Amount)("TimeEffect", TimeEffect);
}

void EntityBooster::Describe(rt::JsonFields& fields) {
    fields.Required("type", Type)("name", Name)("description", Description)("price", Price)("elements", Elements);
}

}  // namespace Tolvane::Engine
