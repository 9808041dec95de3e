/*
 * Keeps a head count of the enemy army by kind, and answers a behaviour tree by reading the two
 * sides' commands and passing its orders to the level manager. A derived commander calls
 * `TakeStrategy` first, which sizes the counts that adding, removing and asking then share through
 * `FindSlot`. Only the attack order can be held back, by a wall-clock timer; defence and retreat
 * pass straight through.
 */
#include "engine/entities/EnemyControl.hpp"

#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane::Engine {
namespace {

// The order is the index: strategy arrays, counts and both conversions rely on it, so a kind moved
// here would be read with another kind's numbers.
constexpr std::array kKinds{EntityType::kMiner,  EntityType::kSword, EntityType::kArcher, EntityType::kSpear,
                            EntityType::kWizard, EntityType::kGiant, EntityType::kMinion};

constexpr double kHoldMinutes = 9;

}  // namespace

std::optional<int> EnemyControl::ConvertToIndex(EntityType type) {
    const auto found = std::ranges::find(kKinds, type);
    if (found == kKinds.end()) return std::nullopt;
    return static_cast<int>(found - kKinds.begin());
}

bool EnemyControl::TryConvertToIndex(EntityType type, int& index) {
    const std::optional<int> found = ConvertToIndex(type);
    index = found.value_or(index);
    return found.has_value();
}

std::optional<EntityType> EnemyControl::ConvertToEntityType(int index) {
    if (index < 0 || index >= std::ssize(kKinds)) return std::nullopt;
    return kKinds[index];
}

std::optional<std::size_t> EnemyControl::FindSlot(EntityType type) const {
    int index = 0;
    // A kind can have an index and still no slot, since the counts follow the strategy's length:
    // three maximums make four slots, so a spearman (3) is counted and a wizard (4) is not. Before
    // `TakeStrategy` there are no slots.
    if (!TryConvertToIndex(type, index) || index >= std::ssize(CurrentSoldier)) return std::nullopt;
    return index;
}

void EnemyControl::AddSoldier(EntityType type) {
    if (const auto slot = FindSlot(type)) ++CurrentSoldier[*slot];
    // Asks for the index, not the slot, so a kind beyond the counts still reopens training.
    if (ConvertToIndex(type)) IsReadyToCreateNewEntity = true;
}

void EnemyControl::RemoveSoldier(EntityType type) {
    if (const auto slot = FindSlot(type)) --CurrentSoldier[*slot];
}

int EnemyControl::GetSoldierCount(EntityType type) const {
    const auto slot = FindSlot(type);
    return slot ? CurrentSoldier[*slot] : 0;
}

void EnemyControl::SetCanAttack(bool allowed) {
    canAttack = allowed;
    if (!allowed) startTime = rt::DateTime::Now();
}

void EnemyControl::DeclareTasks(rt::TaskTable& tasks) {
    tasks.AddCondition("IsEnemyAttack", *this, &EnemyControl::IsEnemyAttack);
    tasks.AddCondition("IsAttack", *this, &EnemyControl::IsAttack);
    tasks.AddCondition("IsDefense", *this, &EnemyControl::IsDefense);
    tasks.AddCondition("IsRetreat", *this, &EnemyControl::IsRetreat);
    tasks.AddAction("Attack", *this, &EnemyControl::Attack);
    tasks.AddAction("Defense", *this, &EnemyControl::Defense);
    tasks.AddAction("Retreat", *this, &EnemyControl::Retreat);
}

const EnemyStrategy& EnemyControl::TakeStrategy() {
    lowLevel = ServiceLocator::Resolve<LevelStoreManager>().GetLowLevel();
    const EnemyStrategy& strategy = GetLevelManager().GetEnemyStrategy();
    MaxSoldiers = strategy.Soldiers;
    CurrentSoldier.assign(MaxSoldiers.size() + 1, 0);
    return strategy;
}

ILevelManager& EnemyControl::GetLevelManager() const { return *EntityManager->LevelManager; }

// The limit itself is still low: with a `lowLevel` of 10, level 10 is low and 11 is high.
bool EnemyControl::IsHighLevel() const { return GetLevelManager().GetCurrentLevel() > lowLevel; }

bool EnemyControl::IsEnemyAttack() const { return EntityManager->ControlManager->Command == ControlCommand::kAttack; }

bool EnemyControl::IsAttack() const { return EntityManager->EnemyControlManager->Command == ControlCommand::kAttack; }

bool EnemyControl::IsDefense() const { return EntityManager->EnemyControlManager->Command == ControlCommand::kDefense; }

bool EnemyControl::IsRetreat() const { return EntityManager->EnemyControlManager->Command == ControlCommand::kRetreat; }

void EnemyControl::Attack(const rt::TreeTask& task) {
    // The hold is lifted by the first attack order that comes more than nine minutes after it was
    // set. Until then the task still succeeds, so the tree goes on as if the order had been given.
    if (!canAttack) canAttack = (rt::DateTime::Now() - startTime).TotalMinutes() > kHoldMinutes;
    if (canAttack) GetLevelManager().EnemyAttack();
    task.Succeed();
}

void EnemyControl::Defense(const rt::TreeTask& task) {
    GetLevelManager().EnemyDefense();
    task.Succeed();
}

void EnemyControl::Retreat(const rt::TreeTask& task) {
    GetLevelManager().EnemyRetreat();
    task.Succeed();
}

}  // namespace Tolvane::Engine
