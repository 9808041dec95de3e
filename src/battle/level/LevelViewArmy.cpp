/*
 * Takes a unit of either side from purchase to battlefield, and passes on the orders given to each
 * army. A purchase is paid for, appended to the side's CreateQueue and served by one timer per
 * type, where the type at the front has its timer resumed. When a timer reports to
 * CreateDoneCallback, the queue moves on and CreateNewEntity builds the unit. Recruits from ads
 * and reinforcements bypass the queue: they are spread out by delays and requested from the level
 * manager. The queue and the timer map must agree, since a queued type is looked up without a
 * check.
 */
#include <algorithm>

#include "analytics/events/Track.hpp"
#include "analytics/tracking/GameplayStatistical.hpp"
#include "battle/level/LevelView.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/KillTrigger.hpp"
#include "engine/components/Mining.hpp"
#include "engine/entities/ArcherTower.hpp"
#include "engine/entities/EnemyControl.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/entities/Wizard.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/manager/IPositionManager.hpp"
#include "engine/strategy/booster/IBoosterManager.hpp"
#include "engine/strategy/level/EnemyStrategy.hpp"
#include "engine/strategy/skill/EntitySkill.hpp"
#include "engine/strategy/skill/ISkillManager.hpp"
#include "engine/utils/Stats.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "monetisation/ads/IAdSoldiers.hpp"
#include "runtime/core/Arena.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

using namespace Engine;
namespace ClassResult = Track::Result::Play::ClassResult;

namespace {

constexpr int kUnitsPerTower = 3;
constexpr int kMostTowers = 5;
/// From this population on, no soldiers are offered for an ad.
constexpr int kPopulationWithoutAds = 30;
constexpr float kSecondsBetweenArrivals = 0.2f;

// Picks the types that EnlistAlly marks with IsStrike; other types keep the value they were
// created with.
bool HasStrike(EntityType type) {
    using enum EntityType;
    return type == kSword || type == kArcher || type == kSpear || type == kWizard || type == kGiant;
}

}  // namespace

// Returns false, with no gold taken and nothing queued, when the type has no configuration or the
// side is short of gold. Only the player's side hears sounds or is told about the missing gold.
bool LevelView::CreateNewCreator(EntityType type, FactionType faction, const std::string& /*classResult*/) {
    const IEntityCreator* creator = creatorConfig.GetEntityCreator(type);
    if (!creator) {
        rt::log::Error("[LevelView] {} not found", rt::EnumName(type));
        return false;
    }
    const bool isAlly = faction == FactionType::kAlly;
    // Gold equal to the cost is enough: at a cost of 150, a side with 150 can buy and one with 149
    // cannot.
    if (entityManager->GoldManager->GoldOf(faction) < creator->Cost) {
        if (isAlly) {
            PlaySound(Audio::kBuyWrong);
            sceneCallback.GoldNotEnoughCallback();
        }
        return false;
    }

    EventWillTraining(type, faction);
    if (isAlly) {
        PlaySound(Audio::kTap);
        // The population grows at purchase, not at arrival, so a unit in training already counts.
        // CreateDoneCallback therefore does not count it again, and a cancelled order has to take
        // it off.
        UpdateSoldierCount(1);
    }
    AddGold(faction, -creator->Cost);

    Army& army = GetArmy(faction);
    // A type has at most one timer. A further order for it raises the number waiting on that
    // timer, while a new timer starts with one.
    if (const auto timer = army.Creators.find(type); timer != army.Creators.end()) {
        timer->second->AddWaitMore(1);
    } else {
        army.Creators[type] = CreateCreator(faction, type);
    }
    army.CreateQueue.push_back(type);
    // A size of one means that the queue was empty, so this entry is at the front and its turn has
    // come. Otherwise CreateDoneCallback resumes its timer later.
    if (army.CreateQueue.size() == 1) army.Creators.at(type)->Resume();
    return true;
}

bool LevelView::CreateNewEnemyCreator(EntityType type) { return CreateNewCreator(type, FactionType::kEnemy, ""); }

Creating& LevelView::CreateCreator(FactionType faction, EntityType type) {
    const bool isAlly = faction == FactionType::kAlly;
    auto& timer = rt::Instantiate<Creating>(creatorPrefab, &GetNode());
    entityManager->AddEntity(timer.GetEntity());
    timer.Initalize(faction, type, isAlly ? FindButton(type) : nullptr, {*this, &LevelView::CreateDoneCallback});

    // The time is worked out when the timer is made, and AddWaitMore passes no new one. A change
    // in skills or boosters is read here again only when the type gets a new timer.
    const TrainingTime time = GetTrainingTime(type, isAlly);
    timer.IsAlly = isAlly;
    timer.Reduce = time.reduction;
    timer.StartCreate(time.seconds, 1);
    return timer;
}

// Adds the side's training stat to the configured time, then for the player the skill effects too.
// The booster comes back separately as a share, which the timer receives as Reduce. The type must
// have a configuration, because the pointer is used unchecked; CreateNewCreator has tested it by
// then.
LevelView::TrainingTime LevelView::GetTrainingTime(EntityType type, bool ally) const {
    ISkillManager& skills = *entityManager->skillManager;
    const Stats& stats = ally ? skills.GetAllyStats() : skills.GetEnemyStats();
    TrainingTime time{.seconds = creatorConfig.GetEntityCreator(type)->Time + stats.GetValue(StatId::kTrainingTime)};
    if (!ally) return time;

    if (const auto effects = skills.GetAllySkillList().find(type); effects != skills.GetAllySkillList().end()) {
        for (const SkillElement& effect : effects->second) {
            if (effect.Id != IDSkill::kSpeedBuy) continue;
            // Strength counts thousandths of a second and is added, so a negative one shortens
            // training: -500 turns 5 seconds into 4.5.
            time.seconds += static_cast<float>(effect.Strength) / 1000;
        }
    }
    // The training booster is filed under the miner, and shortens the training of every type.
    const IControlManager& control = *entityManager->ControlManager;
    if (control.IsBoosterEnable(EntityType::kMiner, IDBooster::kSpeedTraining)) {
        const int percent = control.GetBoosterAmount(EntityType::kMiner, IDBooster::kSpeedTraining);
        // An amount of 25 becomes 0.25. The cast comes first because whole-number division would
        // give 0.
        time.reduction = static_cast<float>(percent) / 100;
    }
    return time;
}

// With `cancel` nothing is popped and no unit is built, as CancelCreateNewCreator erases its entry
// itself. Without it, the front entry is taken to be the one that has finished.
void LevelView::CreateDoneCallback(FactionType faction, EntityType type, const std::string& classResult,
                                   bool destroyCreator, bool cancel) {
    Army& army = GetArmy(faction);
    if (!cancel) army.CreateQueue.pop_front();
    if (destroyCreator) {
        DestroyCreator(faction, type);
    } else {
        // Pausing must come before the resume below. If the next entry is of the same type, as in
        // sword, sword, archer, both calls reach the same timer, and the reverse order would leave
        // it paused with its turn come.
        army.Creators.at(type)->Pause();
    }
    if (!army.CreateQueue.empty()) army.Creators.at(army.CreateQueue.front())->Resume();
    if (cancel) return;

    // Last, so that whoever hears of the new unit finds the queue in order and may add to it.
    if (faction == FactionType::kAlly) ServiceLocator::Resolve<AudioManager>().PlaySound(Audio::kBuy, type, &GetNode());
    CreateNewEntity(type, faction, classResult, {}, false);
}

// Takes the timer out of the map before its entity and node go, so that no lookup finds it
// afterwards. Does nothing if the type has no timer.
void LevelView::DestroyCreator(FactionType faction, EntityType type) {
    const auto timer = GetArmy(faction).Creators.extract(type);
    if (!timer) return;
    entityManager->RemoveEntity(timer.mapped()->GetEntity());
    timer.mapped()->GetNode().Destroy();
}

// Withdraws the latest order of this type and refunds its full cost. Earlier orders keep their
// places: sword, archer, sword becomes sword, archer. With none queued it returns early, so
// nothing is refunded.
void LevelView::CancelCreateNewCreator(EntityType type) {
    Army& army = GetArmy(FactionType::kAlly);
    const auto newest = std::find(army.CreateQueue.rbegin(), army.CreateQueue.rend(), type);
    if (newest == army.CreateQueue.rend()) return;
    // A reverse iterator's base() points one element past the one it refers to, and erase needs a
    // forward iterator. Stepping on by one first makes base() land on the entry itself.
    army.CreateQueue.erase(std::next(newest).base());
    // The entry is gone before the timer hears of it, so a callback made from here sees the queue
    // as it will remain.
    army.Creators.at(type)->RemoveWait(1);

    UpdateSoldierCount(-1);
    AddGold(FactionType::kAlly, creatorConfig.GetEntityCreator(type)->Cost);
}

// Returns null when the side has no provider for the type or the provider makes nothing. It leaves
// the population alone: a bought unit was counted at purchase, and CreateInstantNewEntity counts
// its own.
Entity* LevelView::CreateNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                   std::optional<rt::Vec3> position, bool isSpecial) {
    const auto& providers = GetArmy(faction).providers;
    const auto provider = providers.find(type);
    if (provider == providers.end()) return nullptr;
    // What the unit's registration and equipment add to it lies beside what its template made.
    const rt::ArenaScope together;
    Entity* entity =
        provider->second->CreateInstance(entityManager.get(), faction, creatorConfig.GetEntityCreator(type));
    if (!entity) return nullptr;

    const bool isAlly = faction == FactionType::kAlly;
    PlaceInLevel(*entity, faction, position);
    if (isAlly) {
        GameplayStatistical::OnSpawn(type, classResult);
        EnlistAlly(*entity, isSpecial);
    } else {
        entity->IsRome = Record::IsEnemyRoman();
    }
    // Equipment comes before skills, because its plain assignments would overwrite anything a
    // skill had changed in the same fields.
    EquipForRole(*entity, faction);
    entityManager->AddEntity(*entity);
    ApplySkill(*entity, isAlly, faction);
    return entity;
}

// A given position wins, then the side's spawn point, and the origin if there is no spawn point.
void LevelView::PlaceInLevel(Entity& entity, FactionType faction, std::optional<rt::Vec3> position) {
    const rt::Ref<rt::Node>& spawn = faction == FactionType::kAlly ? providerPosition : enemyProviderPosition;
    entity.GetNode().SetParent(GetNode());
    entity.GetNode().position = position.value_or(spawn ? spawn->position : rt::Vec3{});
}

void LevelView::EnlistAlly(Entity& entity, bool isSpecial) {
    entity.IsSpecial = isSpecial;
    if (HasStrike(entity.Type)) entity.IsStrike = true;
    if (auto* countDown = entity.Find<CountDown>()) {
        countDown->SoldierCountCallback = {*this, &LevelView::UpdateSoldierCount};
    }
    // Balances the addition below, so the per-type total follows the units on the field.
    // SoldierCount is a separate figure that also includes those in training.
    entity.onDie.Add(*this, [this](EntityType type) { AddTotalEntityOnScene(type, -1); });
    AddTotalEntityOnScene(entity.Type, 1);
}

void LevelView::EquipForRole(Entity& entity, FactionType faction) {
    if (auto* soldier = dynamic_cast<Soldier*>(&entity)) {
        entityManager->FormationOf(faction).AddNewSoldier(entity);
        EventSoldierSpawned(*soldier, faction == FactionType::kAlly);
    }
    // Miners join the formation through this branch, which sends no spawn event.
    if (dynamic_cast<Miner*>(&entity)) entityManager->FormationOf(faction).AddNewSoldier(entity);
    if (auto* mining = entity.Find<Mining>()) {
        mining->bagGolds = creatorConfig.mine.BagGold;
        mining->goldsEachDig = creatorConfig.mine.GoldEachDig;
        mining->timeForEachDig = creatorConfig.mine.TimeForEachDig;
    }
    if (auto* wizard = dynamic_cast<Wizard*>(&entity)) {
        wizard->MaxMinion = creatorConfig.magic_minion.Minion;
        wizard->CurrentMinion = 0;
        wizard->DelayForMininon = creatorConfig.magic_minion.Delay;
    }
}

Entity* LevelView::CreateNewEnemyEntity(EntityType type, std::optional<rt::Vec3> position) {
    return CreateNewEntity(type, FactionType::kEnemy, "", position, false);
}

// For units that were never bought: it adds the player's unit to the population here, and only if
// it was really created.
Entity* LevelView::CreateInstantNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                          std::optional<rt::Vec3> position) {
    Entity* entity = CreateNewEntity(type, faction, classResult, position, false);
    if (entity && faction == FactionType::kAlly) UpdateSoldierCount(1);
    return entity;
}

void LevelView::CreateInstantNewEnemyWithDelay(EntityType type, float delay) {
    rt::tween::After(delay, {*this, [this, type] { CreateNewEnemyEntity(type); }});
}

void LevelView::CreateNewSoldierWithDelay(EntityType type, FactionType faction, const std::string& classResult,
                                          float delay) {
    // Capturing by value copies the string behind classResult, which may no longer exist when the
    // delay ends.
    const auto create = [=, this] { GetLevelManager().CreateInstantNewSoldier(type, faction, classResult, {}, false); };
    rt::tween::After(delay, {*this, create});
}

// Keeps the ad offer in step with the population. Going from 29 to 30 hides it, and falling back
// to 29 shows it again, unless the reinforcement button is showing; then the offer is left as it
// is.
void LevelView::UpdateSoldierCount(int delta) {
    SoldierCount += delta;
    soldierCountCallback.SetCount(SoldierCount);
    if (!adSoldiersButton) return;
    if (SoldierCount >= kPopulationWithoutAds) {
        adSoldiersButton->Hide();
    } else if (!reforcementButton || !reforcementButton->IsShowing()) {
        adSoldiersButton->Show();
    }
}

void LevelView::AddTotalEntityOnScene(EntityType type, int count) {
    const auto total = totalEntityInScene.find(type);
    if (total == totalEntityInScene.end()) return;
    // The total stops at zero, so a surplus removal cannot make the button show a negative number.
    total->second = std::max(total->second + count, 0);
    if (ICreateButton* button = FindButton(type)) button->UpdateCurrentEntityOnScene(total->second);
}

ICreateButton* LevelView::FindButton(EntityType type) const {
    const auto found = createButtons.find(type);
    return found == createButtons.end() ? nullptr : found->second.Get();
}

void LevelView::Retreat() {
    EventRetreat();
    bloodBlinkAble = true;
    GiveOrder(FactionType::kAlly, ControlCommand::kRetreat);
    GetLevelManager().SetAttackState(false);
}

void LevelView::Defense() {
    EventDefense();
    GiveOrder(FactionType::kAlly, ControlCommand::kDefense);
    GetLevelManager().SetAttackState(false);
}

void LevelView::Attack() {
    rt::log::Debug("***");
    EventAttack();
    bloodBlinkAble = true;
    GiveOrder(FactionType::kAlly, ControlCommand::kAttack);
    GetLevelManager().SetEnemyPopulation();
    GetLevelManager().SetAttackState(true);
}

void LevelView::EnemyRetreat() { GiveOrder(FactionType::kEnemy, ControlCommand::kRetreat); }

void LevelView::EnemyDefense() { GiveOrder(FactionType::kEnemy, ControlCommand::kDefense); }

void LevelView::EnemyAttack() { GiveOrder(FactionType::kEnemy, ControlCommand::kAttack); }

// The command is stored first because UpdateMusic reads the current commands of both sides.
void LevelView::GiveOrder(FactionType faction, ControlCommand command) {
    entityManager->ControlOf(faction).Command = command;
    UpdateMusic();
}

void LevelView::UpdateMusic() const {
    sceneCallback.ChangeMusic(entityManager->ControlManager->Command, entityManager->EnemyControlManager->Command,
                              HasBoss);
}

bool LevelView::IsAttacked() const { return entityManager->EnemyControlManager->Command == ControlCommand::kAttack; }

void LevelView::SetPosition() { entityManager->PositionManager->SetPosition(); }

// The list belongs to the enemy strategy and is returned by reference, so it must not be used
// after that strategy is gone.
const std::vector<int>& LevelView::GetActiveSoldiers() const { return GetLevelManager().GetEnemyStrategy().Soldiers; }

// Records each unit once, however often it is reported, since a duplicate would count towards
// another tower. Towers are then added if needed and set to work.
void LevelView::ByPassTheBaseWhenRetreat(Entity& entity, FactionType faction) {
    auto& retreated = GetArmy(faction).RetreatSoldiers;
    if (std::find(retreated.begin(), retreated.end(), &entity) == retreated.end()) retreated.emplace_back(entity);
    FillArcherTower(faction);
    ActiveArcherTower(faction);
}

void LevelView::FillArcherTower(FactionType faction) {
    Army& army = GetArmy(faction);
    const int retreated = static_cast<int>(army.RetreatSoldiers.size());
    // One tower for every group of three begun, up to five: 3 units give 1 tower, 4 give 2, and 13
    // or more give 5. At least one unit must have been recorded, as the caller has just done.
    const int wanted = std::min((retreated - 1) / kUnitsPerTower + 1, kMostTowers);
    // Counts attempts rather than successes, so a tower that cannot be created does not keep the
    // loop running.
    for (auto manned = std::ssize(army.ArcherTowerList); manned < wanted; ++manned) {
        if (auto* tower = dynamic_cast<ArcherTower*>(CreateNewArcherTower(faction))) {
            army.ArcherTowerList.emplace_back(tower);
        }
    }
}

// Either side's towers come from the player's provider and have the player's upgrades.
Entity* LevelView::CreateNewArcherTower(FactionType faction) {
    IProvider& provider = *GetArmy(FactionType::kAlly).providers.at(EntityType::kArcherTower);
    Entity* tower = provider.CreateInstance(entityManager.get(), faction, &creatorConfig.archer_tower);
    if (!tower) return nullptr;

    // The tower starts at its side's spawn point and joins the tower positions, not the formation
    // used by soldiers and miners.
    PlaceInLevel(*tower, faction, {});
    const bool isAlly = faction == FactionType::kAlly;
    (isAlly ? entityManager->TowerPositionManager : entityManager->EnemyTowerPositionManager)->AddNewSoldier(*tower);
    entityManager->AddEntity(*tower);
    entityManager->skillManager->ApplyAllySkill(*tower);
    return tower;
}

void LevelView::ActiveArcherTower(FactionType faction) { SetTowersWaiting(faction, false); }

void LevelView::DeactiveArcherTower(FactionType faction) { SetTowersWaiting(faction, true); }

void LevelView::SetTowersWaiting(FactionType faction, bool waiting) {
    for (const rt::Ref<ArcherTower>& tower : GetArmy(faction).ArcherTowerList) {
        if (tower) tower->IsWait = waiting;
    }
}

void LevelView::ApplyBooster(BoosterType type) { entityManager->boosterManager->ApplyBooster(type); }

void LevelView::InitAdsSoldierButton(IAdSoldiers& button) {
    adSoldiersButton = button;
    button.Show({*this, &LevelView::OnCreateAdSoldiers});
}

void LevelView::OnCreateAdSoldiers(EntityType type, int amount) {
    // The enemy gets half, rounded down: an amount of 5 brings 5 allies and 2 enemies. Both sides
    // start at delay 0 and arrive side by side.
    for (const auto& [faction, count] : {std::pair{FactionType::kAlly, amount}, {FactionType::kEnemy, amount / 2}}) {
        for (int unit = 0; unit < count; ++unit) {
            const float delay = static_cast<float>(unit) * kSecondsBetweenArrivals;
            CreateNewSoldierWithDelay(type, faction, ClassResult::Recruited, delay);
        }
    }
}

void LevelView::InitReforcementButton(IReforcementButton& button, IAdSoldiers* adSoldiers) {
    // Stored even when the level has no reinforcements, because UpdateSoldierCount asks whether
    // this button is showing.
    reforcementButton = button;
    if (!GetLevelManager().GetEnemyStrategy().IsHadReinforcement()) return;
    // Holds a reference that is tested when called, so a null offer is accepted.
    const auto hideAdSoldiers = [offer = rt::Ref<IAdSoldiers>(adSoldiers)] {
        if (offer) offer->Hide();
    };
    button.InitReforcement(AllyStatue->Get<Health>(), {*this, &LevelView::CallReinfocements}, hideAdSoldiers);
}

// The position in the list stands for the unit type, and positions without a type are skipped. One
// delay runs on across all types: counts of 2 and 1 arrive at 0, 0.2 and 0.4 seconds.
void LevelView::CallReinfocements(const std::vector<ReforcementInfo>& /*ignored*/) {
    const std::vector<int>& counts = GetLevelManager().GetEnemyStrategy().Reinforcements;
    float delay = 0;
    for (int index = 0; index < std::ssize(counts); ++index) {
        const std::optional<EntityType> type = EnemyControl::ConvertToEntityType(index);
        if (!type) continue;
        for (int unit = 0; unit < counts[index]; ++unit) {
            CreateNewSoldierWithDelay(*type, FactionType::kAlly, ClassResult::Reinforced, delay);
            delay += kSecondsBetweenArrivals;
        }
    }
    // Replaces only a retreat order; an attack or defence order stays in force.
    if (entityManager->ControlManager->Command == ControlCommand::kRetreat) sceneCallback.DoDefense();
}

}  // namespace Tolvane
