/*
 * Lets a drive script set up, steer and check matches and the player's progress. Commands on
 * levels, boosters and upgrades go to stores found through ServiceLocator and do not ask for a
 * match, while most others reach the battle through GetLevel, which fails when none is on. Words
 * naming a side, a type or an order become enum members in TakeMember, and ListLiving supplies the
 * units that are counted, slain or printed. As in the basic commands, words are consumed in the
 * order of the usage line, and a missed expectation throws Failure.
 */
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "battle/screen/LevelScene.hpp"
#include "drive/Script.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/RigAnimation.hpp"
#include "engine/entities/Soldier.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/utils/Geometry.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/UpgradeManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/CameraRig.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/ui/Box.hpp"

namespace drive {
namespace {

using namespace Tolvane;
using namespace Tolvane::Engine;

// Default limit, in seconds, of until-units and until-soldiers. The constant of the same name
// among the basic commands is separate, as each is private to its source file.
constexpr double kPatience = 30;

// Takes one word and turns it into a member of Enum. An unknown word fails by name, so a typing
// mistake in a script does not pass for some default member.
template <typename Enum>
Enum TakeMember(Arguments& arguments) {
    const std::string word = arguments.Word();
    const std::optional<Enum> member = rt::ParseEnum<Enum>(word);
    if (!member) throw Failure("there is no " + word);
    return *member;
}

// Drops any fraction: 2.9 counts as 2. A negative number stays negative, and the loops that count
// down from it then do nothing.
int TakeCount(Arguments& arguments) { return static_cast<int>(arguments.Number()); }

// Looks the level up on every call and keeps no reference, so a predicate that runs during a long
// wait throws once the match is gone, where a stored reference would dangle.
LevelView& GetLevel() {
    if (!LevelScene::Instance() || !LevelScene::Instance()->levelView) throw Failure("no match is on");
    return *LevelScene::Instance()->levelView;
}

Statue& TakeStatue(Arguments& arguments) {
    // Any member other than kAlly selects the enemy's statue.
    const bool isAlly = TakeMember<FactionType>(arguments) == FactionType::kAlly;
    const rt::Ref<Statue>& statue = isAlly ? GetLevel().AllyStatue : GetLevel().EnemyStatue;
    if (!statue) throw Failure("that side has no statue");
    return *statue;
}

// Returns a list of its own, so a caller can deal damage without walking the manager's container
// meanwhile. It holds whatever is alive and has a faction, not soldiers alone. The pointers are
// borrowed: the callers use them at once and do not keep them across a step.
std::vector<Entity*> ListLiving(FactionType side) {
    std::vector<Entity*> living;
    for (Entity* entity : GetLevel().entityManager->GetEntities()) {
        const auto* faction = entity->Find<FactionComponent>();
        if (entity->IsAlive && faction && faction->GetFaction() == side) living.push_back(entity);
    }
    return living;
}

bool IsSoldier(const Entity* entity) { return dynamic_cast<const Soldier*>(entity) != nullptr; }

void Slay(FactionType side) {
    for (Entity* entity : ListLiving(side)) {
        // Without this, everything else alive on that side would be struck as well, and the match
        // could end.
        if (!IsSoldier(entity)) continue;
        auto& health = entity->Get<Health>();
        // The blow is the full health, whatever is left of it, so a wounded soldier gets more than
        // it needs.
        health.TakeDamage(health.MaxHealth);
    }
}

// Found comes first and wanted second: 3 and 5 for the level read "the next level is 3, not 5".
void Expect(std::string_view what, int found, int wanted) {
    if (found != wanted) throw Failure(rt::Format("{0} is {1}, not {2}", what, found, wanted));
}

void SetLevel(Game&, Arguments& arguments) {
    ServiceLocator::Resolve<LevelStoreManager>().Setlevel(TakeCount(arguments));
}

void ExpectLevel(Game&, Arguments& arguments) {
    Expect("the next level", ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel(), TakeCount(arguments));
}

void GiveBoosters(Game&, Arguments& arguments) {
    const auto type = TakeMember<BoosterType>(arguments);
    // One booster is added per call; a count of zero or less adds none.
    for (int left = TakeCount(arguments); left > 0; --left) {
        ServiceLocator::Resolve<BoosterStoreManager>().AddBooster(type);
    }
}

void Upgrade(Game&, Arguments& arguments) {
    const auto type = TakeMember<EntityType>(arguments);
    ServiceLocator::Resolve<UpgradeManager>().UpgradeSkill(type, TakeCount(arguments));
}

void ExpectBoosters(Game&, Arguments& arguments) {
    // Must come before the call below: its arguments may be evaluated in any order, and the type
    // precedes the count in the script.
    const auto type = TakeMember<BoosterType>(arguments);
    Expect("the count", ServiceLocator::Resolve<BoosterStoreManager>().GetBoosterValue(type), TakeCount(arguments));
}

void SetGold(Game&, Arguments& arguments) { GetLevel().SetAllyGold(TakeCount(arguments)); }

void Spawn(Game&, Arguments& arguments) {
    const auto side = TakeMember<FactionType>(arguments);
    const auto type = TakeMember<EntityType>(arguments);
    // Each unit is a request of its own, with a delay of 0. The command does not wait for them to
    // appear; until-units does that.
    for (int left = TakeCount(arguments); left > 0; --left) GetLevel().CreateNewSoldierWithDelay(type, side, "", 0);
}

// Reads the count and the optional seconds itself, so callers must have taken their side and type
// before. More than the wanted number also passes: with 3 wanted, 4 will do. The counter runs
// afresh on each try, and once more for the failure message.
void WaitForCount(Game& game, Arguments& arguments, const std::function<std::ptrdiff_t()>& count) {
    const int wanted = TakeCount(arguments);
    if (!game.WaitUntil([&] { return count() >= wanted; }, arguments.NumberOr(kPatience))) {
        throw Failure(rt::Format("there are only {0}", count()));
    }
}

void UntilUnits(Game& game, Arguments& arguments) {
    const auto side = TakeMember<FactionType>(arguments);
    const auto type = TakeMember<EntityType>(arguments);
    // The living are listed again on each try, so units that arrive or die during the wait are
    // taken into account.
    WaitForCount(game, arguments, [&] { return std::ranges::count(ListLiving(side), type, &Entity::Type); });
}

void UntilSoldiers(Game& game, Arguments& arguments) {
    const auto side = TakeMember<FactionType>(arguments);
    WaitForCount(game, arguments, [&] { return std::ranges::count_if(ListLiving(side), IsSoldier); });
}

void DumpUnits(Game&, Arguments& arguments) {
    for (Entity* entity : ListLiving(TakeMember<FactionType>(arguments))) {
        const auto* health = entity->Find<Health>();
        // What has no health is left out; what has no behavior tree is still printed, with an
        // empty last column.
        if (!health) continue;
        const auto* tree = entity->GetNode().Find<rt::BehaviorTree>();
        const rt::Vec3 place = entity->GetNode().position;
        std::cout << rt::Format("{0} at {1:F1},{2:F1} health {3:F0}  {4}\n", entity->Type, place.x, place.y,
                                health->GetValue(), tree ? tree->DescribeState() : "");
    }
}

void ExpectOrder(Game&, Arguments& arguments) {
    const ControlCommand order = GetLevel().entityManager->ControlManager->Command;
    if (order != TakeMember<ControlCommand>(arguments)) throw Failure(rt::Format("the order is {0}", order));
}

void HitStatue(Game& game, Arguments& arguments) {
    auto& health = TakeStatue(arguments).Get<Health>();
    // The share is of the full health, not of what is left: with a full health of 2000, 25 takes
    // off 500 each time, and four such hits add up to all of it.
    health.TakeDamage(health.MaxHealth * static_cast<float>(arguments.Number()) / 100);
    game.Step();
}

void SlaySoldiers(Game& game, Arguments& arguments) {
    Slay(TakeMember<FactionType>(arguments));
    game.Step();
}

// The predicate acts as well as tests: each time it finds the level under attack, it slays the
// enemy's soldiers. The match counts as decided once the blocker is active, whichever side won.
void HoldOut(Game& game, Arguments& arguments) {
    const auto isDecided = [] {
        if (GetLevel().IsAttacked()) Slay(FactionType::kEnemy);
        return LevelScene::Instance()->m_Blocker->IsActiveSelf();
    };
    if (!game.WaitUntil(isDecided, arguments.Number())) throw Failure("the match is still on");
}

void ExpectStatueInView(Game&, Arguments& arguments) {
    // Width and height allowed for the statue, with its foot at the middle of the lower edge.
    constexpr rt::Vec2 kFigure{2, 4.5f};
    const rt::Vec2 foot =
        RotationPosition::CartesianToIsometric(TakeStatue(arguments).GetNode().GetWorldPosition()).XY();
    const rt::Rect view = rt::Camera::Main().GetVisibleArea();
    // Two opposite corners suffice, as the view is an upright rectangle. A foot at 10,1 gives the
    // corners 9,1 and 11,5.5.
    if (!view.Contains(foot - rt::Vec2{kFigure.x / 2, 0}) ||
        !view.Contains(foot + rt::Vec2{kFigure.x / 2, kFigure.y})) {
        throw Failure("it is not all in view");
    }
}

/// What shows of the HUD's menus, on the screen, leaving out what spans all of it.
std::vector<rt::Rect> FindHudCover() {
    // A box above this share of the screen is taken for a container; counting it would make the
    // whole field look covered. On a screen of 1000 by 600 the limit is 540000, so a box of 1000
    // by 560 is left out and a bar of 1000 by 100 is kept.
    constexpr float kMostOfTheScreen = 0.9f;
    std::vector<rt::Rect> cover;
    const rt::Node* menus = LevelScene::Instance()->hudMenus.Get();
    if (!menus) return cover;
    const rt::Rect screen = rt::Rect::Between({}, rt::GetScreen().size);
    for (const rt::ui::Box* box : menus->FindAllInTree<rt::ui::Box>()) {
        // Only the part on the screen counts, so a menu parked outside it covers nothing.
        const rt::Rect area = box->GetScreenRect().Intersection(screen);
        const bool spansAll = area.width * area.height > kMostOfTheScreen * screen.width * screen.height;
        if (!area.IsEmpty() && !spansAll) cover.push_back(area);
    }
    return cover;
}

// Pans the camera from one end of its way to the other, and at each stop sees which of the armies' places are in view,
// whole and clear of the HUD.
void ExpectFieldClear(Game& game, Arguments&) {
    constexpr float kStep = 0.1f;
    LevelScene& screen = *LevelScene::Instance();
    const LevelView& level = GetLevel();
    // Kept so that the camera can be put back after the tour.
    const rt::Vec3 before = screen.PanTarget().GetWorldPosition();
    std::map<std::string, bool> seen;
    // Every place starts as unseen, so one that is clear at no stop is still in the map to be
    // reported. Places that share a name share one result.
    for (const LevelView::SeenPlace& place : level.GetArmyPlaces()) seen[place.name] = false;
    // The tour overshoots both ends by 2: with a maxScrollX of 10 it runs from -2 to about 12,
    // some 140 stops, each of which costs a step of the game.
    for (float along = -2; along < screen.maxScrollX + 2; along += kStep) {
        screen.PanTarget().SetWorldPosition({along, along * RotationPosition::Tan, 0});
        game.Step();
        // Snapping comes after the step and before the camera is read, so that the view measured
        // belongs to this stop and not to the way there.
        screen.cameraRig->Snap();
        const rt::Camera& camera = rt::Camera::Main();
        const rt::Rect view = rt::Rect::Between({}, rt::GetScreen().size);
        // Measured anew at each stop, as the step may have changed the menus.
        const std::vector<rt::Rect> cover = FindHudCover();
        for (const LevelView::SeenPlace& place : level.GetArmyPlaces()) {
            // All boxes of a place must be clear at the same stop; halves seen at different stops
            // do not add up. A place without boxes counts as clear.
            const bool isClear = std::ranges::all_of(place.boxes, [&](const rt::Rect& box) {
                const rt::Rect drawn =
                    rt::Rect::Between(camera.WorldToScreen(box.Min()), camera.WorldToScreen(box.Max()));
                // Cutting a rectangle to the view leaves it unchanged only if it lies wholly
                // inside.
                return drawn.Intersection(view) == drawn &&
                       std::ranges::none_of(cover, [&](const rt::Rect& hud) { return hud.Overlaps(drawn); });
            });
            seen[place.name] = seen[place.name] || isClear;
        }
    }
    // Put back before the results are judged, so a failure does not leave the camera at the far
    // end.
    screen.PanTarget().SetWorldPosition(before);
    game.Step();
    screen.cameraRig->Snap();
    // The map is sorted by name, so of several hidden places the first in that order is reported.
    for (const auto& [name, isSeen] : seen) {
        if (!isSeen) throw Failure(name + " cannot be seen whole, clear of the HUD");
    }
}

void LookAt(Game& game, Arguments& arguments) {
    const LevelView& level = GetLevel();
    // The script's number is a place in the level's own coordinates, at a height of 2, so it is
    // converted to the world before the scene works out where the camera's target must go.
    const rt::Vec3 sight = level.GetNode().ToWorld({static_cast<float>(arguments.Number()), 2});
    LevelScene::Instance()->PanTarget().SetWorldPosition(LevelScene::Instance()->GetCameraTargetFor(sight));
    game.Step();
}

void PrintArmies(Game&, Arguments&) {
    for (const FactionType side : {FactionType::kAlly, FactionType::kEnemy}) {
        for (const Entity* entity : ListLiving(side)) {
            const auto* identity = entity->Find<IEntityPvp>();
            if (!identity) continue;
            const auto* health = entity->Find<Health>();
            const auto* move = entity->Find<Move>();
            fmt::print("{} {} {} {:.2f} {:.2f} {:.0f} {} {}\n", identity->GetEntityID(), rt::EnumName(side),
                       rt::EnumName(entity->Type), entity->GetPosition().x, entity->GetPosition().y,
                       health ? health->GetValue() : 0, move && move->IsFaceToForward() ? "right" : "left",
                       rt::EnumName(entity->Get<RigAnimation>().GetCurrentAnimation()));
        }
    }
}

}  // namespace

// Built like the basic table: the first word of each usage line is the command's name, and the
// words after it must match the order in which the handler takes them.
Commands GetBattleCommands() {
    return {
        {"level NUMBER", "choose the next level", SetLevel},
        {"expect-level NUMBER", "that level is the next", ExpectLevel},
        {"give-boosters TYPE COUNT", "add to the owned boosters: Ambush, Healer, ...", GiveBoosters},
        {"upgrade TYPE SKILL", "raise a unit's skill, 0 to 3, by a level", Upgrade},
        {"expect-boosters TYPE COUNT", "the player owns that many", ExpectBoosters},
        {"gold AMOUNT", "set the player's gold in the match", SetGold},
        {"spawn Ally|Enemy TYPE COUNT", "send in units: Miner, Sword, ...", Spawn},
        {"until-units Ally|Enemy TYPE COUNT [SECONDS]", "wait for at least that many to be alive", UntilUnits},
        {"until-soldiers Ally|Enemy COUNT [SECONDS]", "the same for soldiers of any type", UntilSoldiers},
        {"dump-units Ally|Enemy", "print where each is, its health and what it is doing", DumpUnits},
        {"expect-order Retreat|Defense|Attack", "the player's army has that order", ExpectOrder},
        {"enemy-attack", "order the enemy to attack", [](Game&, Arguments&) { GetLevel().EnemyAttack(); }},
        {"hit-statue Ally|Enemy PERCENT", "deal it that share of its full health", HitStatue},
        {"slay Ally|Enemy", "deal every soldier of that side a fatal blow", SlaySoldiers},
        {"hold-out SECONDS", "slay each enemy attack until the match is decided", HoldOut},
        {"expect-statue-in-view Ally|Enemy", "the camera shows it from foot to head", ExpectStatueInView},
        {"look-at X", "pan the camera to that place along the field", LookAt},
        {"expect-field-clear", "each place where an army stands can be panned into view, clear of the HUD",
         ExpectFieldClear},
        {"armies", "print a duel's units: id, side, type, x, y, health, facing, animation", PrintArmies},
    };
}

}  // namespace drive
