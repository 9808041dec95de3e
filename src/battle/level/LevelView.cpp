/*
 * Turns the nodes that a level template laid out into a running match and keeps it going.
 * `Initialize` stores the screen's callbacks, builds the entity manager with its activities,
 * listeners and managers, registers the entities already in the tree, and creates the first units;
 * after that `Step` advances the engine in fixed steps. The engine reports back through callbacks
 * bound to this object, which passes gold, results and warnings on to the screen through
 * `sceneCallback`. The two armies, the balance values in `creatorConfig` and the loaded empires
 * are shared by these methods, so each must be filled before the step that reads it.
 */
#include "battle/level/LevelView.hpp"

#include <algorithm>
#include <stdexcept>

#include "analytics/events/AnalyticsController.hpp"
#include "battle/level/BuffPhalanx.hpp"
#include "battle/level/LevelGeometry.hpp"
#include "engine/activity/Activities.hpp"
#include "engine/collision/DamageListener.hpp"
#include "engine/collision/MiningListener.hpp"
#include "engine/collision/SoldierListener.hpp"
#include "engine/collision/TowerListener.hpp"
#include "engine/components/CreatingBonus.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/entities/EnemyControl.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/entities/Spear.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/DefaultControlManager.hpp"
#include "engine/manager/DefaultEntityManager.hpp"
#include "engine/manager/DefaultFactionManager.hpp"
#include "engine/manager/DefaultFightManager.hpp"
#include "engine/manager/DefaultGoldManager.hpp"
#include "engine/manager/DefaultLevelManager.hpp"
#include "engine/manager/DefaultMineManager.hpp"
#include "engine/manager/DefaultPositionManager.hpp"
#include "engine/manager/TowerPositionManager.hpp"
#include "engine/strategy/booster/DefaultBoosterManager.hpp"
#include "engine/strategy/provider/EntityProvider.hpp"
#include "engine/strategy/skill/DefaultSkillManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/physics/Physics.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {

using namespace Engine;
namespace ClassResult = Track::Result::Play::ClassResult;

namespace {

// For each side; a defense level gives the enemy none.
constexpr int kStartMiners = 2;
/// The buttons that every screen has; the catapult's may follow them.
constexpr int kBaseButtons = 6;

// Returns null for a talent that is not one of the three phalanx buffs, so callers can pass every
// talent of an empire and skip the rest.
BuffPhalanx* AddPhalanxBuff(rt::Node& spearman, std::string_view talent) {
    if (talent == BuffPhalanx1::kTalent) return &spearman.Add<BuffPhalanx1>();
    if (talent == BuffPhalanx2::kTalent) return &spearman.Add<BuffPhalanx2>();
    if (talent == BuffPhalanx3::kTalent) return &spearman.Add<BuffPhalanx3>();
    return nullptr;
}

// The 1 counts the use of a bonus, not the units it brought.
void TrackBonusUsed(DefeatBonus bonus) {
    AnalyticsController::GetInstance().TrackEventBooster(
        Track::Category::SCENE_PLAYING, ConvertTotName::ConvertToBoosterName(bonus), Track::Result::booster::USED, 1);
}

}  // namespace

// The order matters: the skill manager reads the level manager's strategy, the mine and booster managers look for
// their entities in the world, and the statues and the first units need all of it.
void LevelView::Initialize(int level, LevelMode levelMode, std::span<ICreateButton* const> buttons,
                           CreatingBonus* bonusWidget, SceneCallback scene, SoldierCountCallback population) {
    creatingBonus = bonusWidget;
    sceneCallback = std::move(scene);
    soldierCountCallback = std::move(population);
    // Has to be reset before the first units are made, because they are counted as they appear.
    SoldierCount = 0;

    BuildWorld();
    // Loaded this early because the buttons read their costs from it, the mines their limits, and
    // the statues their base values.
    creatorConfig = CreatorConfig::Load();
    TakeButtons(buttons);
    BuildProviders();
    BuildManagers(level);
    AddPlacedEntities();
    entityManager->MineManager = std::make_unique<DefaultMineManager>(*entityManager);
    entityManager->boosterManager = std::make_unique<DefaultBoosterManager>(
        *entityManager, DefaultBoosterManager::ProgressCallback{*this, &LevelView::BoosterProcess});
    // Shows the starting gold once. Later changes reach the screen through `AddGold` and
    // `SetAllyGold`.
    sceneCallback.GoldCallback(entityManager->GoldManager->GoldOf(FactionType::kAlly));

    SetStatueDefaultConfig(level);
    // This also loads the empires that `ApplySkill` consults, so it comes before the units are
    // created.
    ApplyEmpireTalent();
    CreateStartMiner(levelMode);
    // The commander is searched for among the world's entities, so this has to follow
    // `AddPlacedEntities`.
    if (!ServiceLocator::Resolve<GameDifficultManager>().CanEnemyAttack()) DisableEnemyAttack();
    if (Record::IsRoman()) rt::CallRepeatedly(1, 1, {*this, &LevelView::CheckAtFront});
    // Until this is set `Step` does nothing, so no activity runs on a world that is half built.
    initialized = true;
}

// The centre and base nodes are dereferenced here, so the template must have provided them.
// Everything else in the set-up goes through the entity manager made here.
void LevelView::BuildWorld() {
    const TowerCallback towers{.DeactiveArcherTower = {*this, &LevelView::DeactiveArcherTower},
                               .ByPassTheBaseWhenRetreat = {*this, &LevelView::ByPassTheBaseWhenRetreat}};
    entityManager = std::make_unique<DefaultEntityManager>(GetNode(), rt::GetPhysics(), towers, *centerPoint,
                                                           *basePoint, *enemyBasePoint, true);
    IEntityManager& world = *entityManager;

    // Both lists run from the last added to the first.
    world.AddActivity(std::make_unique<DestructionActivity>(world));
    // Given that order, a step runs fighting, behavior, update and then destruction. Adding a new
    // activity at the end of this list would make it the first to run, and destruction has to be
    // added first to have its turn after the others.
    world.AddActivity(std::make_unique<UpdateActivity>(world));
    world.AddActivity(std::make_unique<BehaviorActivity>(world, kStepSeconds));
    world.AddActivity(std::make_unique<FightingActivity>(world));

    // By the same rule the tower listener comes first and the mining listener last.
    world.AddListener(std::make_unique<MiningListener>());
    world.AddListener(std::make_unique<SoldierListener>());
    world.AddListener(std::make_unique<DamageListener>());
    world.AddListener(std::make_unique<TowerListener>());
}

// A button's type follows from its place in `buttons`, counted from 1, so the screen must pass
// them in the order that `ConvertToEntityType` expects. No buttons at all is allowed, for a level
// without a training panel; one to five are refused, and a seventh gets the type of number 7.
void LevelView::TakeButtons(std::span<ICreateButton* const> buttons) {
    if (!buttons.empty() && std::ssize(buttons) < kBaseButtons) throw std::out_of_range("Too few unit buttons");
    for (int number = 1; ICreateButton * button : buttons) {
        const EntityType type = EntityCreator::ConvertToEntityType(number++);
        const int cost = creatorConfig.GetEntityCreator(type)->Cost;
        rt::log::Debug("{}: {}", rt::EnumName(type), cost);
        createButtons[type] = button;
        button->SetCost(cost);
    }

    // The counts are set up even when there are no buttons. Their keys are the types whose living
    // units are counted, so the catapult gets an entry for a Roman player only.
    for (int number = 1; number <= kBaseButtons; ++number) {
        totalEntityInScene[EntityCreator::ConvertToEntityType(number)] = 0;
    }
    if (Record::IsRoman()) totalEntityInScene[EntityType::kCatapult] = 0;
}

// Each side gets a provider for twelve types, and a thirteenth for the catapult if that side is
// Roman. The two sides are judged separately, so one may have a catapult while the other has none.
// Looking up a type that is not listed with `at`, as `ConfigureStatues` does for the statue, would
// throw.
void LevelView::BuildProviders() {
    using enum EntityType;
    for (const FactionType faction : {FactionType::kAlly, FactionType::kEnemy}) {
        const bool isEnemy = faction == FactionType::kEnemy;
        std::vector types{kMiner,       kSword,  kArcher, kSpear,  kWizard,      kGiant,
                          kArcherTower, kMinion, kBoss,   kHealer, kSpearLegend, kStatue};
        if (isEnemy ? Record::IsEnemyRoman() : Record::IsRoman()) types.push_back(kCatapult);
        for (const EntityType type : types) {
            GetArmy(faction).providers[type] = std::make_unique<EntityProvider>(type, isEnemy);
        }
    }
}

void LevelView::BuildManagers(int level) {
    using enum FactionType;
    IEntityManager& world = *entityManager;
    world.ControlManager = std::make_unique<DefaultControlManager>();
    world.EnemyControlManager = std::make_unique<DefaultControlManager>();
    // `Golds` gives the opening amounts; from here on the live amounts are read through `GoldOf`.
    world.GoldManager =
        std::make_unique<DefaultGoldManager>(DefaultGoldManager::Callback{*this, &LevelView::AddGold}, Golds);
    world.LevelManager = std::make_unique<DefaultLevelManager>(world, BuildLevelCallback(), level);
    // Uses the node's own position, in the level's coordinates, not its place in the world. The
    // depth is 27 - 14 - 1.5 = 11.5, so the player's rows may stretch from x = 27 back to 15.5,
    // and the enemy's from 45 to 56.5.
    world.PositionManager =
        std::make_unique<DefaultPositionManager>(kAlly, defensePosition->position, LevelGeometry::kFormationDepth);
    world.EnemyPositionManager = std::make_unique<DefaultPositionManager>(kEnemy, enemyDefensePosition->position,
                                                                          LevelGeometry::kFormationDepth);
    world.TowerPositionManager = std::make_unique<TowerPositionManager>(towerPosition->position);
    world.EnemyTowerPositionManager = std::make_unique<TowerPositionManager>(enemyTowerPosition->position);
    world.AllyManager = std::make_unique<DefaultFactionManager>(world, kAlly);
    world.EnemyManager = std::make_unique<DefaultFactionManager>(world, kEnemy);
    world.PrepairManager = std::make_unique<DefaultFightManager>(SoldierState::kPrepair);
    world.FightManager = std::make_unique<DefaultFightManager>(SoldierState::kFight);
    world.skillManager = std::make_unique<DefaultSkillManager>(world);
}

// `sceneCallback` must be stored before this runs, because `ShowDialogReinforcements` is taken
// from it here. The other entries are bound to this object, which therefore has to stay alive as
// long as the level manager may call them.
LevelCallback LevelView::BuildLevelCallback() {
    LevelCallback callback;
    callback.CreateNewEnemy = {*this, &LevelView::CreateNewEnemyCreator};
    // The screen's own rule wins if it gave one. Otherwise the army is full as soon as the count
    // equals the maximum: with a maximum of 50, 49 units leave room for one more and 50 for none.
    // The rule is looked up at each call.
    callback.IsFullOfSoldier = {*this, [this] {
                                    const auto& isFull = soldierCountCallback.IsFull;
                                    return isFull ? isFull() : SoldierCount >= GetMaxSoldier();
                                }};
    callback.CreateInstantNewSoldier = {*this, &LevelView::CreateInstantNewEntity};
    callback.ShowReinforcementsDialog = sceneCallback.ShowDialogReinforcements;
    callback.CreateReinforcements = {*this, &LevelView::CreateInstantNewEnemyWithDelay};
    // Waves of a defense level and reinforcements arrive in the same way, each unit after its own
    // delay.
    callback.CreateEnemyDefenseMode = {*this, &LevelView::CreateInstantNewEnemyWithDelay};
    callback.Retreat = {*this, &LevelView::EnemyRetreat};
    callback.Defense = {*this, &LevelView::EnemyDefense};
    callback.Attack = {*this, &LevelView::EnemyAttack};
    callback.CreateBoss = {*this, &LevelView::CreateBoss};
    callback.LevelCompleted = {*this, &LevelView::LevelCompleted};
    callback.GiveStatueHealth = {*this, &LevelView::GiveStatueHealth};
    callback.BlinkBlood = {*this, &LevelView::BlinkBlood};
    return callback;
}

// Registers what the template placed, such as statues and mines, since these do not come from a
// provider. Entities that are not alive are passed over. Mines get their gold and their limit of
// miners from the config here, before the mine manager is made.
void LevelView::AddPlacedEntities() {
    for (Entity* entity : GetNode().FindAllInTree<Entity>()) {
        if (!entity->IsAlive) continue;
        entityManager->AddEntity(*entity);
        if (auto* mine = dynamic_cast<Mine*>(entity)) {
            mine->SetMaxGold(creatorConfig.mine.MaxGold);
            mine->maxMiner = creatorConfig.mine.MaxMiner;
        }
    }
}

// The player's provider configures both statues; the side is told by the `faction` argument. The
// player's statue must exist, while the enemy's may be absent.
void LevelView::ConfigureStatues() {
    IProvider& provider = *GetArmy(FactionType::kAlly).providers.at(EntityType::kStatue);
    const auto configure = [&](Statue& statue, FactionType faction) {
        statue.Type = EntityType::kStatue;
        provider.SetDefaultConfig(faction, statue, &creatorConfig.statue);
    };
    configure(*AllyStatue, FactionType::kAlly);
    if (EnemyStatue) configure(*EnemyStatue, FactionType::kEnemy);
}

// Base values go in first and upgrades are applied on top of them, so the order must stay. The
// player's statue is dressed by the number of its upgrades, and the enemy's by the level's number.
void LevelView::SetStatueDefaultConfig(int level) {
    ConfigureStatues();
    entityManager->skillManager->ApplyAllySkill(*AllyStatue);
    const int upgrades = ServiceLocator::Resolve<UpgradeManager>().GetTotalSkill(EntityType::kStatue);
    AllyStatue->Get<FactionComponent>().SetSkinWithSkill(upgrades);
    if (EnemyStatue) {
        entityManager->skillManager->ApplyEnemySkill(*EnemyStatue);
        EnemyStatue->Get<FactionComponent>().SetSkinWithLevel(level);
    }
    AllyStatue->ShowSunBeam();
}

// The talents count for the player: an "embargo" raises the training time in the enemy's stats.
// Other talents are skipped here, and those of the phalanx are handled for each spearman in
// `ApplyTalentEmpire`.
void LevelView::ApplyEmpireTalent() {
    m_Empire = LoadEmpires();
    const DataEmpire* empire = FindSelectedEmpire();
    if (!empire) return;
    Stats& enemyStats = entityManager->skillManager->GetEnemyStats();
    for (const DataEmpireTalent& talent : empire->Talents) {
        if (talent.Id == "embargo") enemyStats.Increase(StatLevel::kEmpireTalent, StatId::kTrainingTime, talent.Value);
    }
}

// The result points into `m_Empire`, so it must not be kept across a reload of that map. It is
// null if no loaded empire matches the selected one, and also before `ApplyEmpireTalent` has
// loaded them.
const DataEmpire* LevelView::FindSelectedEmpire() const {
    const auto found = m_Empire.find(Record::GetSelectedEmpire());
    return found == m_Empire.end() ? nullptr : &found->second;
}

// The player's miners go through `CreateInstantNewEntity`, which counts them, so the population
// starts at 2. Units from defeat bonuses are added only if the screen passed a bonus widget.
void LevelView::CreateStartMiner(LevelMode mode) {
    rt::log::Debug("CREATE INIT");
    for (int miner = 0; miner < kStartMiners; ++miner) {
        CreateInstantNewEntity(EntityType::kMiner, FactionType::kAlly, ClassResult::FTIM, {});
        if (mode != LevelMode::kDefense) CreateNewEnemyEntity(EntityType::kMiner);
    }
    if (creatingBonus) CreateDefeatBonusUnits();
}

// `CreateNewEntity` is called directly because these units may be special, so the population is
// counted here, and only for units that were really made: if 4 of 5 succeed, it rises by 4. Each
// bonus is set to zero once it is spent, or the next level would grant it again.
void LevelView::CreateDefeatBonusUnits() {
    const auto create = [this](EntityType type, int count, bool isSpecial) {
        for (int unit = 0; unit < count; ++unit) {
            if (CreateNewEntity(type, FactionType::kAlly, ClassResult::FailReward, {}, isSpecial))
                UpdateSoldierCount(1);
        }
    };
    auto& bonuses = ServiceLocator::Resolve<BonusManager>();
    if (bonuses.GetBonusMiner() > 0) {
        create(EntityType::kMiner, bonuses.GetBonusMiner(), false);
        bonuses.SetBonusMiner(0);
        TrackBonusUsed(DefeatBonus::kMinerArmy);
    }
    if (bonuses.GetBonusSpearman() > 0) {
        create(EntityType::kSpear, bonuses.GetBonusSpearman(), true);
        bonuses.SetBonusSpearman(0);
        TrackBonusUsed(DefeatBonus::kSpearmen);
    }
}

// `isAlly` selects whose upgrades are applied, while `factionType` is used to count them for the
// skin. A legendary spearman has a fixed skin, and a minion keeps the one it came with.
void LevelView::ApplySkill(Entity& entity, bool isAlly, FactionType factionType) {
    ISkillManager& skills = *entityManager->skillManager;
    if (isAlly) {
        skills.ApplyAllySkill(entity);
    } else {
        skills.ApplyEnemySkill(entity);
    }
    if (const DataEmpire* empire = FindSelectedEmpire()) ApplyTalentEmpire(entity, *empire, isAlly);

    auto& faction = entity.Get<FactionComponent>();
    if (entity.Type == EntityType::kSpearLegend) {
        faction.SetSkin("Legend");
    } else if (entity.Type != EntityType::kMinion) {
        faction.SetSkinWithSkill(skills.GetTotalSkill(entity, factionType));
    }
}

// Does nothing for the enemy's units or for units other than spearmen. An empire with several
// phalanx talents gives a spearman one buff for each, and each buff starts from the present number
// of the player's spearmen.
void LevelView::ApplyTalentEmpire(Entity& entity, const DataEmpire& empire, bool isAlly) {
    auto* spearman = dynamic_cast<Spear*>(&entity);
    if (!isAlly || !spearman) return;
    for (const DataEmpireTalent& talent : empire.Talents) {
        BuffPhalanx* buff = AddPhalanxBuff(entity.GetNode(), talent.Id);
        if (!buff) continue;
        buff->Spear = spearman;
        buff->SetLevelView(*this);
        buff->SetCount(totalEntityInScene[EntityType::kSpear]);
    }
}

// Frame time is saved up and spent in equal steps, so the engine's results do not hang on the
// frame rate. If a step were 0.02 s, a frame of 0.05 s would run two steps and leave 0.01 s for
// the next frame. Time that passes before `Initialize` has finished is dropped, not saved.
void LevelView::Step(float delta) {
    if (!initialized) return;
    accumulatedTime += delta;
    while (accumulatedTime >= kStepSeconds) {
        accumulatedTime -= kStepSeconds;
        entityManager->Step(kStepSeconds);
    }
}

// Measured to the enemy's spawn point in world coordinates: 62.5 if the level's root stands at x =
// 0.
float LevelView::GetLevelLength() const { return enemyProviderPosition->GetWorldPosition().x; }

// The lift is added after the projection because it is a height as drawn. Added before it, it
// would shift the point across the field.
rt::Vec2 LevelView::GetCameraOffset() const {
    const rt::Vec3 sight = RotationPosition::CartesianToIsometric(GetNode().ToWorld(LevelGeometry::kFirstSight));
    return sight.XY() + rt::Vec2{0, LevelGeometry::kCameraLift};
}

std::vector<LevelView::SeenPlace> LevelView::GetArmyPlaces() const {
    constexpr float kFootroom = 0.2f;
    std::vector<SeenPlace> places;
    for (const bool isAlly : {true, false}) {
        for (const LevelGeometry::ArmyPlace& place : LevelGeometry::kArmyPlaces) {
            SeenPlace& seen = places.emplace_back();
            seen.name = std::string(isAlly ? "Ally" : "Enemy") + std::string(place.name);
            // A formation's corners and the middles of its sides bound what is drawn of it.
            for (const float across : {0.0f, 0.5f, 1.0f}) {
                for (const float along : {0.0f, 0.5f, 1.0f}) {
                    // For "Defense", halfway along and at the near edge, this gives (25.65, -0.5).
                    // The enemy's counterpart is (46.35, -0.5), mirrored before the projection
                    // because `Mirrored` works in the level's coordinates.
                    rt::Vec2 point = place.from + (place.to - place.from) * rt::Vec2{along, across};
                    if (!isAlly) point = LevelGeometry::Mirrored(point);
                    const rt::Vec2 foot = RotationPosition::CartesianToIsometric(GetNode().ToWorld(point)).XY();
                    seen.boxes.push_back(
                        rt::Rect::Between(foot - rt::Vec2{place.figure.x, kFootroom}, foot + place.figure));
                }
            }
        }
    }
    // The enemy's seven places were added from its rear forward. Turning them round puts
    // "EnemyDefense" right after "AllyDefense" and "EnemyRear" at the end, so the list runs across
    // the field in one direction.
    if (places.size() > 1) std::reverse(places.begin() + LevelGeometry::kArmyPlaces.size(), places.end());
    return places;
}

// A level without a commander is left as it is.
void LevelView::DisableEnemyAttack() {
    if (EnemyControl* commander = FindEntities<EnemyControl>().First()) commander->SetCanAttack(false);
}

void LevelView::CheckAtFront() { entityManager->PositionManager->CheckFront(); }

// `GoldOf` returns a reference, so the sum is stored in the manager and the new total is what the
// screen gets: 300 and a gain of 25 report 325. The enemy's gold changes without a report.
void LevelView::AddGold(FactionType faction, int amount) {
    const int gold = entityManager->GoldManager->GoldOf(faction) += amount;
    if (faction == FactionType::kAlly) sceneCallback.GoldCallback(gold);
}

void LevelView::SetAllyGold(int gold) {
    entityManager->GoldManager->GoldOf(FactionType::kAlly) = gold;
    sceneCallback.GoldCallback(gold);
}

Entity* LevelView::CreateBoss(FactionType faction, const std::string& classResult) {
    Entity* boss = CreateNewEntity(EntityType::kBoss, faction, classResult, {}, false);
    HasBoss = true;
    UpdateMusic();
    return boss;
}

// The flag is set before the callback runs, so a second result that arrives during the callback is
// ignored too.
void LevelView::LevelCompleted(bool win) {
    if (!std::exchange(settled_, true)) sceneCallback.OnLevelCompleted(win);
}

// The cast keeps the fraction: 25 percent of a maximum of 400 gives 100, whereas dividing the
// integers would give 0. A side without a statue is skipped.
void LevelView::GiveStatueHealth(FactionType faction, int amount) {
    const rt::Ref<Statue>& statue = faction == FactionType::kAlly ? AllyStatue : EnemyStatue;
    if (!statue) return;
    auto& health = statue->Get<Health>();
    health.GiveHealth(static_cast<float>(amount) / 100 * health.MaxHealth);
}

// A call under any other order returns before the flag is touched, so it does not use up the one
// flash.
void LevelView::BlinkBlood() {
    if (entityManager->ControlManager->Command != ControlCommand::kDefense) return;
    if (std::exchange(bloodBlinkAble, false)) sceneCallback.BlinkBlood();
}

}  // namespace Tolvane
