/*
 * Plays the enemy side by training units up to the strategy's maximums, weighing the two armies'
 * points for attack, defence or retreat, and calling in reinforcements once the statue is weak.
 * `Init` loads thresholds and limits, and the updates run the warm-up clock. The behaviour tree
 * does the rest through the conditions and actions declared here. Training fills `lotery` with
 * kind indices and draws one of them, with a miner as the fallback.
 */
#include "engine/entities/EnemyControlDual.hpp"

#include "engine/components/Updater.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"
#include "foundation/config/ConfigManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::Engine {
namespace {

/// The miners that a level starts with, which the commander has not counted.
constexpr int kStartMiners = 2;
constexpr float kSecondsBetweenReinforcements = 0.2f;

}  // namespace

void EnemyControlDual::DeclareTasks(rt::TaskTable& tasks) {
    EnemyControl::DeclareTasks(tasks);
    tasks.AddCondition("IsHadReinforcement", *this, &EnemyControlDual::_isHadReinforcement);
    tasks.AddCondition("IsStatueWeekerForDefense", *this, &EnemyControlDual::IsStatueWeekerForDefense);
    tasks.AddCondition("CanAttack", *this, &EnemyControlDual::CanAttack);
    tasks.AddCondition("IsStrongerForAttack", *this, &EnemyControlDual::IsStrongerForAttack);
    tasks.AddCondition("IsWeakerForRetreat", *this, &EnemyControlDual::IsWeakerForRetreat);
    tasks.AddCondition("IsWeekerForDefense", *this, &EnemyControlDual::IsWeekerForDefense);
    tasks.AddAction("CheckToCreateEnemy", *this, &EnemyControlDual::CheckToCreateEnemy);
    tasks.AddAction("CreateReinforcements", *this, &EnemyControlDual::CreateReinforcements);
}

void EnemyControlDual::OnWake() {
    Get<Updater>().OnBegin({*this, &EnemyControlDual::Init}).OnUpdate({*this, &EnemyControlDual::WarmUp});
}

void EnemyControlDual::OnStart() {
    const auto& config = ServiceLocator::Resolve<ConfigManager>();
    enemy_delay_retreat = config.IsOn(ConfigKey::FunctionConfig, "enemy_delay_retreat");
    enemy_die_half = config.IsOn(ConfigKey::FunctionConfig, "enemy_die_half");
}

void EnemyControlDual::Init() {
    const rt::Json& thresholds = ServiceLocator::Resolve<ConfigManager>().GetDocument(ConfigKey::EnemyControl);
    strongerForAttack = thresholds["stronger_for_attack"].AsFloat();
    weakerForRetreat = thresholds["weaker_for_retreat"].AsFloat();
    weakerForDefense = thresholds["weaker_for_defense"].AsFloat();
    StatueWeakerForDefense = thresholds["statue_weaker_for_defense"].AsFloat();

    Reinforcements = TakeStrategy().Reinforcements;
    _isHadReinforcement = false;
    // Without this no unit would be trained until `AddSoldier` had been told of one.
    IsReadyToCreateNewEntity = true;
    lotery.clear();
}

void EnemyControlDual::WarmUp(float delta) {
    if (!CanAttack()) counterWaitToStartAttack += delta;
}

bool EnemyControlDual::IsStatueWeekerForDefense() const {
    return GetLevelManager().GetStatuePercentHealth(FactionType::kEnemy) < StatueWeakerForDefense;
}

bool EnemyControlDual::IsStrongerForAttack() const {
    const MatchPoint points = GetLevelManager().GetMatchPoint();
    // This threshold is a margin on top of the player's points, while the two below are plain
    // fractions of them: at 0.5 against 100 points, attack needs more than 150, and defence fewer
    // than 50.
    return points.EnemyPoints > points.AllyPoints + points.AllyPoints * strongerForAttack;
}

bool EnemyControlDual::IsWeekerForDefense() const {
    const MatchPoint points = GetLevelManager().GetMatchPoint();
    return points.EnemyPoints < points.AllyPoints * weakerForDefense;
}

bool EnemyControlDual::IsWeakerForRetreat() const {
    const ILevelManager& level = GetLevelManager();
    const int armyWhenAttacked = level.GetEnemyCurrentPopulation();
    // The switches are asked in order, and points count only when neither has answered. Half the
    // population is rounded down: of 7, retreat comes at 3 or fewer.
    if (enemy_delay_retreat && armyWhenAttacked < 2) return level.GetEnemyPosition();
    if (enemy_die_half) return level.GetPopulationCount().EnemyCount <= armyWhenAttacked / 2;
    const MatchPoint points = level.GetMatchPoint();
    return points.EnemyPoints < points.AllyPoints * weakerForRetreat;
}

void EnemyControlDual::CheckToCreateEnemy(const rt::TreeTask& task) {
    // Reported first, so that every way out, even one that trains nothing, lets the tree go on.
    task.Succeed();
    if (!IsReadyToCreateNewEntity) return;

    // Closed while a unit is being ordered, so a call made from within that order returns at once.
    IsReadyToCreateNewEntity = false;
    lotery.clear();
    if (IsHighLevel()) {
        FillHighLevelDraw();
    } else {
        FillLowLevelDraw();
    }
    if (!lotery.empty()) {
        TrainDrawnKind();
    } else if (!IsHighLevel()) {
        // Above the low levels an empty draw trains nothing; there a miner comes only when a drawn
        // unit is refused.
        TryMiner();
    }
    IsReadyToCreateNewEntity = true;
}

// Every kind that is short of its maximum, with equal chances.
void EnemyControlDual::FillLowLevelDraw() {
    for (int index = 1; index < std::ssize(MaxSoldiers); ++index) {
        if (CurrentSoldier[index] < MaxSoldiers[index]) lotery.push_back(index);
    }
}

// Every kind that is short of half its maximum, with chances in proportion to that maximum.
void EnemyControlDual::FillHighLevelDraw() {
    for (int index = 1; index < std::ssize(MaxSoldiers); ++index) {
        const int maximum = MaxSoldiers[index];
        // Doubling the count avoids rounding half of an odd maximum: of 5, a count of 2 is short
        // (4 < 5) and 3 is not. Maximums of 10 and 30, both short, give 40 entries and chances of
        // 1 in 4 and 3 in 4.
        if (maximum > 0 && 2 * CurrentSoldier[index] < maximum) lotery.insert(lotery.end(), maximum, index);
    }
}

void EnemyControlDual::TrainDrawnKind() {
    // Needs a filled list, which the caller has checked.
    const int drawn = lotery[rt::SimulationRandom().Below(static_cast<int>(lotery.size()))];
    const std::optional<EntityType> type = ConvertToEntityType(drawn);
    if (type && !GetLevelManager().CreateNewEnemy(*type)) TryMiner();
}

void EnemyControlDual::TryMiner() {
    // A maximum of 5 asks for 3 counted miners, since the other two are there from the start.
    const int wanted = MaxSoldiers.empty() ? 0 : MaxSoldiers[0] - kStartMiners;
    if (CurrentSoldier[0] < wanted) GetLevelManager().CreateNewEnemy(EntityType::kMiner);
}

void EnemyControlDual::CreateReinforcements(const rt::TreeTask& task) {
    if (!IsStatueWeekerForDefense()) return task.Fail();
    // Set before the strategy is asked, so `IsHadReinforcement` turns true even on a level that
    // has none to send.
    _isHadReinforcement = true;
    ILevelManager& level = GetLevelManager();
    if (!level.GetEnemyStrategy().IsHadReinforcement()) return task.Fail();

    level.ShowReinforcementsDialog();
    // Miners are included here, unlike in the draws.
    for (int index = 0; index < std::ssize(Reinforcements); ++index) {
        const std::optional<EntityType> type = ConvertToEntityType(index);
        if (!type) continue;
        for (int unit = 0; unit < Reinforcements[index]; ++unit) {
            level.CreateReinforcement(*type, static_cast<float>(unit) * kSecondsBetweenReinforcements);
        }
    }
    task.Succeed();
}

}  // namespace Tolvane::Engine
