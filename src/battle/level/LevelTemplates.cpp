/*
 * Builds the node tree of a battle level and offers it as templates. A template's builder adds a
 * `LevelView` to the root, lets `BuildBattlefield` hang both sides' points, zones, statues and
 * mines under it, and then adds the enemy commander. Positions come from `LevelGeometry`, and
 * `SideBuilder` mirrors them for the enemy, so one set of numbers serves both armies. The nodes
 * that the view needs later are stored in its fields here, and this must be done before
 * `LevelView::Initialize`, which dereferences them and searches the tree for entities.
 */
#include "battle/level/LevelTemplates.hpp"

#include "battle/level/LevelGeometry.hpp"
#include "battle/level/LevelView.hpp"
#include "engine/ambience/SpeakerTemplates.hpp"
#include "engine/behavior/CommonBehavior.hpp"
#include "engine/behavior/HasBehavior.hpp"
#include "engine/collision/Colliders.hpp"
#include "engine/components/Boostable.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Updater.hpp"
#include "engine/entities/BoosterControl.hpp"
#include "engine/entities/EnemyControlDefense.hpp"
#include "engine/entities/EnemyControlDual.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/entities/ProjectileTemplates.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/entities/UnitTemplates.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/render/Sprite.hpp"

namespace Tolvane {

using namespace Engine;
using namespace LevelGeometry;

namespace {

constexpr int kPopulationLimit = 50;
constexpr int kStartGold = 300;
/// With no statue to march on, the player of a defense level has only the first wave's delay to prepare in.
constexpr int kDefenseStartGold = 600;

/// Adds one side's things to a level, the enemy's mirrored.
class SideBuilder {
public:
    SideBuilder(rt::Node& level, FactionType faction) : level_(level), faction_(faction) {}

    // The side goes into both the name and the position. For the enemy, "Spawn" at (9.5, 0.5)
    // becomes "EnemySpawn" at (2 * 36 - 9.5, 0.5) = (62.5, 0.5): only x is mirrored.
    rt::Node& AddPoint(const std::string& name, rt::Vec2 place) const {
        rt::Node& node = level_.AddChild((IsAlly() ? "Ally" : "Enemy") + name);
        node.position = IsAlly() ? place : Mirrored(place);
        return node;
    }

    // `size` is the same for both sides, since mirroring moves a zone without turning it. The
    // marker type tells what the zone is, and the faction component whose it is.
    template <typename Marker>
    rt::Node& AddZone(const std::string& name, rt::Vec2 place, rt::Vec2 size) const {
        rt::Node& node = AddPoint(name, place);
        node.Add<Marker>();
        node.Add<FactionComponent>(faction_);
        AddCollider(node, ColliderKind::kZone, size);
        return node;
    }

    // `BuildStatue` must add the `Statue` component before it is fetched here. `fall` decides what
    // the statue's destruction sets off.
    Statue& AddStatue(StatueFall fall) const {
        rt::Node& node = AddPoint("Statue", kStatue);
        BuildStatue(node, faction_, fall);
        return node.Get<Statue>();
    }

    // The four mines of a side share one name, so a lookup by name cannot tell them apart.
    void AddMines() const {
        for (const rt::Vec2 place : kMines) BuildMine(AddPoint("Mine", place), faction_);
    }

private:
    bool IsAlly() const { return faction_ == FactionType::kAlly; }

    rt::Node& level_;
    FactionType faction_;
};

/// Moves its node from a point of the field to where that is drawn. It waits for its start because the level is put
/// in its place only after it has been built.
class Landmark final : public rt::Component {
public:
    // Reads and overwrites the same position, so a second run would project a point that is
    // already projected.
    void OnStart() override {
        GetNode().SetWorldPosition(RotationPosition::CartesianToIsometric(GetNode().GetWorldPosition()));
    }
};

// `place` is used as it is, without mirroring: the enemy's tower, at x = 58.6, is already given on
// its own side of the centre.
void AddWatchtower(rt::Node& level, std::string name, rt::Vec2 place, rt::Picture picture) {
    rt::Node& node = level.AddChild(std::move(name));
    node.position = place;
    node.Add<Landmark>();
    node.Add<rt::Sprite>(picture);
}

void BuildCreator(rt::Node& node) {
    node.Add<Creator>();
    node.Add<Updater>();
    node.Add<Creating>();
}

// There is one ambush spot, and it belongs to neither side's builder: x = 30.5 lies on the
// player's half and is not mirrored. The spot is made first because the control refers to it.
void AddBoosterControl(rt::Node& level) {
    rt::Node& spotNode = level.AddChild("AmbushSpot");
    spotNode.position = kAmbush;
    auto& spot = spotNode.Add<AmbushSpot>();
    spot.m_Size = {kAmbushSize, 1};

    rt::Node& node = level.AddChild("BoosterControl");
    node.Add<BoosterControl>().m_AmbushSpot = spot;
    node.Add<Updater>();
    node.Add<Boostable>();
}

// `mode` is captured by value because the builder runs after this function has returned.
rt::Template LevelTemplate(std::string name, LevelMode mode) {
    return {std::move(name), [mode](rt::Node& node) {
                BuildBattlefield(node.Add<LevelView>(), mode);
                AddEnemyCommander(node, mode);
            }};
}

}  // namespace

void BuildBattlefield(LevelView& view, LevelMode mode) {
    rt::Node& level = view.GetNode();
    const SideBuilder ally(level, FactionType::kAlly);
    const SideBuilder enemy(level, FactionType::kEnemy);
    const bool isDefense = mode == LevelMode::kDefense;

    view.maxSoldier = kPopulationLimit;
    // The player's gold comes first and the enemy's second: {600, 300} in a defense level and
    // {300, 300} in the others.
    view.Golds = {isDefense ? kDefenseStartGold : kStartGold, kStartGold};
    view.creatorPrefab = {"Creator", BuildCreator};

    view.centerPoint = level.AddChild("Center");
    view.centerPoint->position = kCenter;
    view.providerPosition = ally.AddPoint("Spawn", kSpawn);
    view.enemyProviderPosition = enemy.AddPoint("Spawn", kSpawn);
    view.defensePosition = ally.AddPoint("Defense", kDefense);
    view.enemyDefensePosition = enemy.AddPoint("Defense", kDefense);
    view.towerPosition = ally.AddPoint("Tower", kTower);
    view.enemyTowerPosition = enemy.AddPoint("Tower", kTower);

    // The view keeps the two bases, which it hands to the entity manager. The rear areas below
    // stay reachable through the tree alone.
    view.basePoint = ally.AddZone<Base>("Base", kBase, kBaseSize);
    view.enemyBasePoint = enemy.AddZone<Base>("Base", kBase, kBaseSize);
    ally.AddZone<RearArea>("RearArea", kRearArea, kRearAreaSize);
    enemy.AddZone<RearArea>("RearArea", kRearArea, kRearAreaSize);

    view.AllyStatue = ally.AddStatue(StatueFall::kEndsLevel);
    ally.AddMines();
    AddWatchtower(level, "AllyWatchtower", kAllyWatchtower, "Textures/Figures/tower_player");
    // In a defense level `EnemyStatue` stays empty, so code that uses it has to check it first. In
    // a boss level its fall brings the boss instead of ending the level.
    if (!isDefense) {
        view.EnemyStatue = enemy.AddStatue(mode == LevelMode::kBoss ? StatueFall::kBringsBoss : StatueFall::kEndsLevel);
        enemy.AddMines();
        AddWatchtower(level, "EnemyWatchtower", kEnemyWatchtower, "Textures/Figures/tower_enemy");
    }

    AddBoosterControl(level);
    AddBattleSpeakers(level, view);
}

// The control component and the behavior tree are chosen together and must match. Boss levels take
// the second branch and share the dual commander.
void AddEnemyCommander(rt::Node& level, LevelMode mode) {
    level.AddChild("EnemyCommander", [mode](rt::Node& node) {
        if (mode == LevelMode::kDefense) {
            node.Add<EnemyControlDefense>();
            node.Add<rt::BehaviorTree>("Trees/commander_defense");
        } else {
            node.Add<EnemyControlDual>();
            node.Add<rt::BehaviorTree>("Trees/commander_dual");
        }
        node.Add<Updater>();
        node.Add<HasBehavior>();
        node.Add<CommonBehavior>();
    });
}

void RegisterLevelTemplates() {
    RegisterProjectileTemplates();
    RegisterSpeakerTemplates();
}

// Stores recipes only: no field is laid out until a level is made from one of these templates.
void ListLevelTemplates(PrefabManager& prefabs) {
    prefabs.inputEntity = ListUnitTemplates();
    prefabs.LevelNormal = LevelTemplate("LevelNormal", LevelMode::kDual);
    prefabs.LevelDefense = LevelTemplate("LevelDefense", LevelMode::kDefense);
    prefabs.LevelBoss = LevelTemplate("LevelBoss", LevelMode::kBoss);
}

}  // namespace Tolvane
