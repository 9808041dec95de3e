/*
 * Grants one spearman a keyed damage and defence bonus by head count, and tracks later spawns and
 * deaths of spearmen.
 */
#include "battle/level/BuffPhalanx.hpp"

#include "engine/ArmyEvents.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Spear.hpp"

namespace Tolvane {
namespace {

/// Both damage and percentage points of defence.
constexpr int kBonus = 10;

}  // namespace

void BuffPhalanx::SetLevelView(Engine::ArmyEvents& levelView) {
    levelView.EventSoldierSpawned.Add(*this, &BuffPhalanx::OnSpawnTroop);
}

void BuffPhalanx::SetCount(int count) {
    m_Count = count;
    auto& shootable = Spear->Get<Engine::Shootable>();
    // With a threshold of 4, a count of 5 earns the bonus and 4 removes it. The key keeps repeated
    // calls from stacking it.
    if (count > threshold_) {
        shootable.DefenseStats.emplace(key_, kBonus);
        shootable.DamageStats.emplace(key_, kBonus);
    } else {
        shootable.DefenseStats.erase(key_);
        shootable.DamageStats.erase(key_);
    }
}

void BuffPhalanx::OnSpawnTroop(Engine::Soldier& soldier, bool /*isAlly*/) {
    if (!dynamic_cast<Engine::Spear*>(&soldier)) return;
    ++m_Count;
    // Each counted spearman takes himself off the count when he dies.
    soldier.onDie.Add(*this, [this](EntityType) { --m_Count; });
}

}  // namespace Tolvane
