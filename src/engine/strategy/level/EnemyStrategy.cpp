/*
 * Tells whether a level has reinforcements for the enemy, and binds the strategy's members to
 * their JSON keys.
 */
#include "engine/strategy/level/EnemyStrategy.hpp"

#include <numeric>

#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {

// The sum starts at 0, so an empty list gives false; counts of 0, 0 and 2 give true.
bool EnemyStrategy::IsHadReinforcement() const { return std::reduce(Reinforcements.begin(), Reinforcements.end()) > 0; }

void EnemyStrategy::Describe(rt::JsonFields& fields) {
    fields("level", Level)("mode", Mode)("soldiers", Soldiers)("skills", Skills)("reinforcements", Reinforcements);
    fields("attack_time", AttackTime)("attack_delay", AttackDelay);
}

}  // namespace Tolvane::Engine
