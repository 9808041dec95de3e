#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "battle/level/BaseLevelView.hpp"
#include "engine/ArmyEvents.hpp"
#include "engine/manager/IEntityManager.hpp"
#include "engine/strategy/provider/CreatorConfig.hpp"
#include "foundation/config/DataEmpire.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane {

class IAdSoldiers;

namespace Engine {
class ArcherTower;
class Statue;
struct LevelCallback;
}  // namespace Engine

/// The root of a level: it builds one match's engine, steps it, and commands both armies. Its set-up is in
/// LevelView.cpp and its army operations are in LevelViewArmy.cpp.
class LevelView : public BaseLevelView, public Engine::ArmyEvents {
public:
    /// How long a unit takes to train: `seconds`, less the share `reduction` while the training booster lasts.
    struct TrainingTime {
        float seconds = 0;
        std::optional<float> reduction;
    };

    // What the level's template provides.

    /// The gold that the player and the enemy start with. The live amounts are the gold manager's.
    std::array<int, 2> Golds{};
    rt::Ref<Engine::Statue> AllyStatue;
    /// Empty in a level without one, and once it has fallen.
    rt::Ref<Engine::Statue> EnemyStatue;
    rt::Ref<rt::Node> centerPoint;
    rt::Ref<rt::Node> basePoint;
    rt::Ref<rt::Node> enemyBasePoint;
    rt::Ref<rt::Node> providerPosition;
    rt::Ref<rt::Node> enemyProviderPosition;
    rt::Ref<rt::Node> defensePosition;
    rt::Ref<rt::Node> enemyDefensePosition;
    rt::Ref<rt::Node> towerPosition;
    rt::Ref<rt::Node> enemyTowerPosition;
    /// A `Creator` with its `Creating` timer.
    rt::Template creatorPrefab;

    /// The match's world; null before `Initialize`.
    std::unique_ptr<Engine::IEntityManager> entityManager;
    bool HasBoss = false;

    void Initialize(int level, LevelMode levelMode, std::span<ICreateButton* const> buttons,
                    Engine::CreatingBonus* bonusWidget, SceneCallback scene, SoldierCountCallback population) override;
    void Step(float delta) override;
    float GetLevelLength() const override;

    /// Where the middle of the view belongs, in the world, while the camera's target is at the start of its way.
    rt::Vec2 GetCameraOffset() const;
    /// Where each side's army stands for a while, from the player's rear to the enemy's, as boxes in the world around
    /// what is drawn there. Each place is named by its side and its `LevelGeometry::ArmyPlace`.
    struct SeenPlace {
        std::string name;
        std::vector<rt::Rect> boxes;
    };
    std::vector<SeenPlace> GetArmyPlaces() const;

    Engine::ILevelManager& GetLevelManager() const { return *entityManager->LevelManager; }
    const Engine::CreatorConfig& GetCreatorConfig() const { return creatorConfig; }
    /// The enemy's "soldiers" of this level.
    const std::vector<int>& GetActiveSoldiers() const;

    template <typename T>
    auto FindComponents() const {
        return entityManager->FindComponents<T>();
    }
    template <typename T>
    auto FindEntities() const {
        return entityManager->FindEntities<T>();
    }

    // Training.

    bool CreateNewCreator(EntityType type, FactionType faction, const std::string& classResult) override;
    bool CreateNewEnemyCreator(EntityType type) override;
    void CancelCreateNewCreator(EntityType type) override;
    TrainingTime GetTrainingTime(EntityType type, bool ally) const;

    // Units.

    Engine::Entity* CreateNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                    std::optional<rt::Vec3> position, bool isSpecial) override;
    Engine::Entity* CreateNewEnemyEntity(EntityType type, std::optional<rt::Vec3> position = {});
    /// Makes a unit now and counts an ally into the population, whatever the limit.
    virtual Engine::Entity* CreateInstantNewEntity(EntityType type, FactionType faction, const std::string& classResult,
                                                   std::optional<rt::Vec3> position);
    /// The enemy commander does not count this unit.
    void CreateInstantNewEnemyWithDelay(EntityType type, float delay);
    void CreateNewSoldierWithDelay(EntityType type, FactionType faction, const std::string& classResult, float delay);
    Engine::Entity* CreateBoss(FactionType faction, const std::string& classResult);

    /// The player's population: living units and waiting orders.
    int GetSoldierCount() const { return SoldierCount; }
    void UpdateSoldierCount(int delta);

    /// Sets the player's gold and shows it.
    void SetAllyGold(int gold);

    // Orders.

    void Retreat() override;
    void Defense() override;
    void Attack() override;
    void EnemyRetreat() override;
    void EnemyDefense() override;
    void EnemyAttack() override;
    /// Whether the enemy's order is to attack.
    bool IsAttacked() const;
    void DoClickDefense() const { sceneCallback.DoDefense(); }
    /// Holds back the enemy commander's attacks for its first minutes.
    void DisableEnemyAttack();
    /// Sends the player's formation to its places again.
    void SetPosition();

    // Help for the player.

    void ApplyBooster(BoosterType type) override;
    void InitAdsSoldierButton(IAdSoldiers& button);
    /// Arms the button, in a level that has reinforcements. `adSoldiers` may be null.
    void InitReforcementButton(IReforcementButton& button, IAdSoldiers* adSoldiers);
    /// The player gets `amount` units, and the enemy half as many.
    void OnCreateAdSoldiers(EntityType type, int amount);
    /// Gives the player the same reinforcements as this level's enemy has.
    void CallReinfocements(const std::vector<ReforcementInfo>& ignored = {});

    // What the engine asks for.

    /// Only the first result counts: the battle goes on under its animation, so both statues can fall.
    void LevelCompleted(bool win);
    /// `amount` is a percentage of the statue's maximum health.
    void GiveStatueHealth(FactionType faction, int amount);
    /// Flashes the screen, once in each stretch of defending.
    void BlinkBlood();
    void ByPassTheBaseWhenRetreat(Engine::Entity& entity, FactionType faction);
    void ActiveArcherTower(FactionType faction);
    void DeactiveArcherTower(FactionType faction);

protected:
    /// What the level object keeps for each side.
    struct Army {
        std::map<EntityType, std::unique_ptr<Engine::IProvider>> providers;
        /// The types of the waiting orders, oldest first. Only the timer of the first runs.
        std::deque<EntityType> CreateQueue;
        /// A timer for each type that is in the queue.
        std::map<EntityType, rt::Ref<Engine::Creating>> Creators;
        /// Every unit that has ever retreated behind the base, living or not.
        std::vector<rt::Ref<Engine::Entity>> RetreatSoldiers;
        std::vector<rt::Ref<Engine::ArcherTower>> ArcherTowerList;
    };

    virtual void CreateStartMiner(LevelMode mode);
    virtual void SetStatueDefaultConfig(int level);
    /// Mans one tower for every three units that have retreated, up to five.
    virtual void FillArcherTower(FactionType faction);
    /// Gives a new unit its side's upgrades and talents, and the skin that shows them.
    virtual void ApplySkill(Engine::Entity& entity, bool isAlly, FactionType factionType);
    virtual Engine::Entity* CreateNewArcherTower(FactionType faction);

    Army& GetArmy(FactionType faction) { return armies_[faction == FactionType::kAlly ? 0 : 1]; }
    /// Gives whichever statues exist their side, type and balance values, without upgrades or skins.
    void ConfigureStatues();

    SceneCallback sceneCallback;
    SoldierCountCallback soldierCountCallback;
    Engine::CreatorConfig creatorConfig;

private:
    void BuildWorld();
    void TakeButtons(std::span<ICreateButton* const> buttons);
    void BuildProviders();
    void BuildManagers(int level);
    Engine::LevelCallback BuildLevelCallback();
    void AddPlacedEntities();
    void ApplyEmpireTalent();
    void ApplyTalentEmpire(Engine::Entity& entity, const DataEmpire& empire, bool isAlly);
    const DataEmpire* FindSelectedEmpire() const;
    void CreateDefeatBonusUnits();
    void CheckAtFront();

    void AddGold(FactionType faction, int amount);
    void GiveOrder(FactionType faction, ControlCommand command);
    void UpdateMusic() const;
    void BoosterProcess(BoosterType type, float value) { sceneCallback.BoosterProcess(type, value); }

    Engine::Creating& CreateCreator(FactionType faction, EntityType type);
    void CreateDoneCallback(FactionType faction, EntityType type, const std::string& classResult, bool destroyCreator,
                            bool cancel);
    void DestroyCreator(FactionType faction, EntityType type);

    void PlaceInLevel(Engine::Entity& entity, FactionType faction, std::optional<rt::Vec3> position);
    void EnlistAlly(Engine::Entity& entity, bool isSpecial);
    void EquipForRole(Engine::Entity& entity, FactionType faction);
    void AddTotalEntityOnScene(EntityType type, int count);
    ICreateButton* FindButton(EntityType type) const;
    void SetTowersWaiting(FactionType faction, bool waiting);

    std::array<Army, 2> armies_;
    int SoldierCount = 0;
    /// The player's living units, for the types that have a button.
    std::map<EntityType, int> totalEntityInScene;
    Empires m_Empire;

    std::map<EntityType, rt::Ref<ICreateButton>> createButtons;
    rt::Ref<Engine::CreatingBonus> creatingBonus;
    rt::Ref<IAdSoldiers> adSoldiersButton;
    rt::Ref<IReforcementButton> reforcementButton;

    float accumulatedTime = 0;
    bool initialized = false;
    bool bloodBlinkAble = true;
    bool settled_ = false;
};

}  // namespace Tolvane
