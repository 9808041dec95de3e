/*
 * Sends timed waves of soldiers and completes the level when the tree asks for it. `Init` takes
 * the strategy and sends the opening wave. Updates then run the clock up to the attack time, where
 * it stands until `CreateNextAttackSoldier` sends another wave and lets it run again. The tree
 * reads two of the flags directly as conditions.
 */
#include "engine/entities/EnemyControlDefense.hpp"

#include <numeric>

#include "engine/components/Updater.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"

namespace Tolvane::Engine {
namespace {

constexpr int kHighLevelWaveDivisor = 10;
constexpr float kSecondsBetweenUnits = 0.5f;

}  // namespace

void EnemyControlDefense::DeclareTasks(rt::TaskTable& tasks) {
    EnemyControl::DeclareTasks(tasks);
    tasks.AddCondition("IsInAttackTime", *this, &EnemyControlDefense::isInAttackTime);
    tasks.AddCondition("IsAttacking", *this, &EnemyControlDefense::be_attacking);
    tasks.AddCondition("CurrentSoldierEmpty", *this, &EnemyControlDefense::CurrentSoldierEmpty);
    tasks.AddCondition("HadMoreCounterAttack", *this, &EnemyControlDefense::HadMoreCounterAttack);
    tasks.AddAction("CreateNextAttackSoldier", *this, &EnemyControlDefense::CreateNextAttackSoldier);
    tasks.AddAction("CounterAttack", *this, &EnemyControlDefense::CounterAttack);
    tasks.AddAction("EndGame", *this, &EnemyControlDefense::EndGame);
}

void EnemyControlDefense::OnWake() {
    Get<Updater>()
        .OnBegin({*this, &EnemyControlDefense::Init})
        .OnUpdate({*this, &EnemyControlDefense::CountDownToAttack});
}

void EnemyControlDefense::Init() {
    const EnemyStrategy& strategy = TakeStrategy();
    isInAttackTime = be_attacking = endgame = false;
    attackTimeProgress = 0;
    // The opening wave is not deducted: an `AttackTime` of 3 leaves three more after it.
    numAttack = strategy.AttackTime;
    attack_delay = strategy.AttackDelay;
    SendWave();
}

void EnemyControlDefense::CountDownToAttack(float delta) {
    if (isInAttackTime) return;
    // The flag goes up on the update after the delay is reached: with a delay of 1 and steps of
    // 0.5, two updates fill the clock and the third raises the flag.
    if (attack_delay > attackTimeProgress) {
        attackTimeProgress += delta;
    } else {
        isInAttackTime = true;
        attackTimeProgress = 0;
    }
}

void EnemyControlDefense::SendWave() {
    // Starts at 1 because index 0 is the miner, who has no place in a wave.
    for (int index = 1; index < std::ssize(MaxSoldiers); ++index) {
        const std::optional<EntityType> type = ConvertToEntityType(index);
        if (!type) continue;
        // Whole division drops the remainder: 35 sends 3, and a maximum below 10 sends none.
        const int size = IsHighLevel() ? MaxSoldiers[index] / kHighLevelWaveDivisor : MaxSoldiers[index];
        for (int unit = 0; unit < size; ++unit) {
            // Each kind's delays start from 0, so the kinds come side by side, their units at 0,
            // 0.5 and 1 second and so on.
            GetLevelManager().CreateEnemyDefenseMode(*type, static_cast<float>(unit) * kSecondsBetweenUnits);
        }
    }
}

bool EnemyControlDefense::CurrentSoldierEmpty() const {
    return std::reduce(CurrentSoldier.begin(), CurrentSoldier.end()) <= 0;
}

void EnemyControlDefense::CreateNextAttackSoldier(const rt::TreeTask& task) {
    isInAttackTime = false;
    --numAttack;
    SendWave();
    task.Succeed();
}

void EnemyControlDefense::CounterAttack(const rt::TreeTask& task) {
    be_attacking = true;
    GetLevelManager().EnemyAttack();
    task.Succeed();
}

void EnemyControlDefense::EndGame(const rt::TreeTask& task) {
    if (std::exchange(endgame, true)) return;
    GetLevelManager().LevelCompleted(true);
    task.Succeed();
}

}  // namespace Tolvane::Engine
