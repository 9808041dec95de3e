/*
 * Counts living units and their points once per UpdateProcess, and forwards spawn requests to the
 * level's callbacks. The points, counts and formation flag come from the last walk, so they lag
 * behind spawns and deaths until the next one. The enemy commander's tally is separate: it grows
 * as requests go through here, and shrinks through RemoveEnemy. CenterPoint has to be set before
 * the first UpdateProcess.
 */
#include "engine/manager/DefaultLevelManager.hpp"

#include <stdexcept>

#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/PointComponent.hpp"
#include "engine/entities/EnemyControl.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Prefetch.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane::Engine {
namespace {

/// How far past the centre an attacker has to be for the player's army to count as in the enemy's area.
constexpr float kEnemyAreaDepth = 10;

}  // namespace

DefaultLevelManager::DefaultLevelManager(IEntityManager& entityManager, LevelCallback levelCallback, int level)
    : EntityManager(entityManager), _levelCallback(std::move(levelCallback)), CurrentLevel(level) {
    const rt::Json& document = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::EnemyStratergy);
    enemyConfig.LevelEnenyStrategys = rt::FromJson<std::vector<EnemyStrategy>>(document["levels"]);
}

const EnemyStrategy& DefaultLevelManager::GetEnemyStrategy(int level) const {
    // Level 0 stands for the current one, and anything below 1 is read as 1. With three
    // strategies, level 3 gives index 2 and level 4 throws.
    const auto number = static_cast<std::size_t>(std::max(level == 0 ? CurrentLevel : level, 1));
    if (number > enemyConfig.LevelEnenyStrategys.size()) {
        throw std::out_of_range("enemy_strategy has no level " + std::to_string(number));
    }
    return enemyConfig.LevelEnenyStrategys[number - 1];
}

float DefaultLevelManager::GetStatuePercentHealth(FactionType factionType) const {
    for (const Statue* statue : EntityManager.FindEntities<Statue>()) {
        if (statue->Get<FactionComponent>().GetFaction() != factionType) continue;
        const auto& health = statue->Get<Health>();
        // A fraction, not a percentage: full health gives 1. The check on the maximum avoids a
        // division by zero.
        return health.MaxHealth > 0 ? health.GetValue() / health.MaxHealth : 0;
    }
    // A side without a statue reads the same as one whose statue has no health left.
    return 0;
}

void DefaultLevelManager::UpdateProcess() { CalculateMatchPoint(); }

// One walk over the army for the points, the counts and the formation: the units a few places on are asked for
// meanwhile, the component and then its entity and node, since they lie apart and every other walk of the step has
// read others since.
void DefaultLevelManager::CalculateMatchPoint() {
    _matchPoint = {};
    _populationCount = {};
    // With the centre at x = 2, an ally at 12 counts as in the enemy's area and one at 11.9 does
    // not.
    const float enemyAreaStart = EntityManager.CenterPoint->position.x + kEnemyAreaDepth;
    bool anyAllyInEnemyArea = false;
    bool anyAllyInFormation = false;
    const auto units = EntityManager.FindComponents<PointComponent>();
    const std::size_t count = units.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + 2 * rt::kPrefetchAhead < count) rt::Prefetch(units[index + 2 * rt::kPrefetchAhead]);
        if (index + rt::kPrefetchAhead < count) units[index + rt::kPrefetchAhead]->PrefetchUnit();
        const PointComponent* unit = units[index];
        if (!unit->IsAlive()) continue;
        const FactionType faction = unit->GetFactionType();
        if (faction == FactionType::kAlly) {
            _matchPoint.AllyPoints += static_cast<float>(unit->GetPoint());
            ++_populationCount.AllyCount;
            anyAllyInEnemyArea |= unit->GetPosition().x >= enemyAreaStart;
            anyAllyInFormation |= IsInFormation(unit->GetEntity());
        } else if (faction == FactionType::kEnemy) {
            _matchPoint.EnemyPoints += static_cast<float>(unit->GetPoint());
            ++_populationCount.EnemyCount;
        }
    }
    // With no ally alive, both flags keep what the last step or their setters left in them.
    // Otherwise they are overwritten here, so a value set from outside lasts only until the next
    // walk.
    if (_populationCount.AllyCount > 0) {
        _isInEnemyArea = _isStartAttack && anyAllyInEnemyArea;
        _isInFormation = anyAllyInFormation;
    }
}

/// In a closed line and at the attack, for an ally that lives.
bool DefaultLevelManager::IsInFormation(const Entity& unit) {
    return unit.IsRome && unit.IsAttacking && unit.IsInFormation && unit.GetRomeUnit();
}

bool DefaultLevelManager::CreateNewEnemy(EntityType type) {
    if (!_levelCallback.CreateNewEnemy(type)) return false;
    CountEnemy(type);
    return true;
}

Entity* DefaultLevelManager::CreateInstantNewSoldier(EntityType entityType, FactionType factionType,
                                                     const std::string& classResult, std::optional<rt::Vec3> position,
                                                     bool limited) {
    // The enemy limit is off here, so a full army never holds back an enemy made through this
    // overload.
    return CreateInstantNewSoldier(entityType, factionType, classResult, false, position, limited);
}

Entity* DefaultLevelManager::CreateInstantNewSoldier(EntityType entityType, FactionType factionType,
                                                     const std::string& classResult, bool enemyLimit,
                                                     std::optional<rt::Vec3> position, bool limited) {
    // An ally is refused when the call is limited and the army full; for an enemy, enemyLimit must
    // be set too. With limited false the callback is asked even when the army is full.
    if (limited && (factionType == FactionType::kAlly || enemyLimit) && IsFullOfSoldier()) return nullptr;
    Entity* unit = _levelCallback.CreateInstantNewSoldier(entityType, factionType, classResult, position);
    if (unit && factionType == FactionType::kEnemy) CountEnemy(entityType);
    return unit;
}

void DefaultLevelManager::CreateEnemyDefenseMode(EntityType type, float delay) {
    // This callback is optional. Without it nothing is requested, so nothing may be counted.
    if (!_levelCallback.CreateEnemyDefenseMode) return;
    _levelCallback.CreateEnemyDefenseMode(type, delay);
    // Counted at the request, without waiting for the delay to pass.
    CountEnemy(type);
}

void DefaultLevelManager::CountEnemy(EntityType type) {
    // Only the first commander keeps the tally; with none in the world the call does nothing.
    if (auto* commander = EntityManager.FindEntities<EnemyControl>().First()) commander->AddSoldier(type);
}

void DefaultLevelManager::RemoveEnemy(EntityType type) {
    // Callers have to report each loss, since the walk over the army does not correct the tally.
    if (auto* commander = EntityManager.FindEntities<EnemyControl>().First()) commander->RemoveSoldier(type);
}

Entity* DefaultLevelManager::CreateBoss(FactionType factionType, const std::string& classResult) {
    // Passes by both the army limit and the commander's tally.
    return _levelCallback.CreateBoss(factionType, classResult);
}

void DefaultLevelManager::GiveStatueHealth(FactionType factionType, int amount) {
    _levelCallback.GiveStatueHealth(factionType, amount);
}

}  // namespace Tolvane::Engine
