#include "engine/strategy/skill/EntitySkill.hpp"

#include "engine/utils/NameTable.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

IDSkill ElementSkill::GetEffect() const {
    using enum IDSkill;
    static constexpr Named<IDSkill> kEffects[] = {
        {"health", kHealth},        {"gold", kGold},
        {"damage", kDamage},        {"defense", kDefense},
        {"range", kRange},          {"bag", kBag},
        {"minion", kMinion},        {"speed_attack", kSpeedAttack},
        {"speed_move", kSpeedMove}, {"speed_buy", kSpeedBuy},
    };
    return FindNamed(kEffects, Id).value_or(kUnknown);
}

std::optional<EntityType> ElementSkill::GetTarget() const {
    using enum EntityType;
    return FindAmong({kStatue, kMiner, kSword, kArcher, kArcherTower, kSpear, kWizard, kGiant}, Target);
}

void ElementSkill::Describe(rt::JsonFields& fields) { fields("Id", Id).Required("Target", Target)("Amount", Amount); }

void Skill::Describe(rt::JsonFields& fields) {
    fields("Name", Name)("Description", Description)("Price", Price)("Max", Max)("Elements", Elements);
}

}  // namespace Tolvane::Engine
