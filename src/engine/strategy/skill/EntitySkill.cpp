/*
 * Turns a row of the skill table into what a battle calculates with. The effect and the target are
 * names looked up in fixed lists, where an unmatched id becomes `kUnknown`. Amounts come from one
 * flat value or from a list with an entry for each level, and a list that is not empty takes
 * precedence over `Amount`.
 */
#include "engine/strategy/skill/EntitySkill.hpp"

#include <algorithm>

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

int ElementSkill::GetAmountOfLevel(int level) const {
    if (level < 1) return 0;
    if (Amounts.empty()) return Amount;
    // Level 1 reads index 0. With `Amounts` {5, 10}, level 2 adds 10 and level 3 adds 0.
    return level <= static_cast<int>(Amounts.size()) ? Amounts[static_cast<std::size_t>(level - 1)] : 0;
}

int ElementSkill::GetStrength(int level) const {
    // A flat amount needs no loop: level 3 with `Amount` 5 gives 15, and a negative level counts
    // as 0. With {5, 10} the loop below gives 15 from level 2 on.
    if (Amounts.empty()) return std::max(level, 0) * Amount;
    int strength = 0;
    for (int reached = 1; reached <= level; ++reached) strength += GetAmountOfLevel(reached);
    return strength;
}

void ElementSkill::Describe(rt::JsonFields& fields) {
    fields("Id", Id).Required("Target", Target)("Amount", Amount)("Amounts", Amounts);
}

void Skill::Describe(rt::JsonFields& fields) {
    fields("Name", Name)("Description", Description)("Price", Price)("Max", Max)("Elements", Elements);
}

}  // namespace Tolvane::Engine
