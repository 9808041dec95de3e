/*
 * Drives a real world through the fixture's frames and checks how it lists entities and
 * components, in what order it runs them and when it lets go of the dead. Many tests keep
 * references across frames, because an entity or node that was destroyed turns its reference
 * false. The later tests cover parts that work alongside the world: skins, projected bodies, the
 * component pool, timers and stats.
 */
#include "engine/WorldTest.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/KillTrigger.hpp"
#include "engine/components/SelfDestroyTimer.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/manager/DefaultEntityManager.hpp"
#include "engine/utils/ComponentPool.hpp"
#include "engine/utils/Stats.hpp"
#include "foundation/player/Record.hpp"
#include "runtime/physics/Physics.hpp"

namespace Tolvane::Engine {
namespace {

using testing::ElementsAre;
using EntityManagerTest = WorldTest;

class Beast : public Entity {};

class Howler {
public:
    virtual ~Howler() = default;
};

// Howler stands before Beast and has virtual functions, so the Entity part of a Wolf normally does
// not start at the address of the Wolf. A look-up that converts pointers without adjusting them
// would return wrong addresses here.
class Wolf final : public Howler, public Beast {};

// Copies the list through its begin and end, so the result can be matched element by element and
// stays as it was when the world changes.
template <typename List>
auto ToVector(const List& list) {
    return std::vector(list.begin(), list.end());
}

TEST_F(EntityManagerTest, ListsEntitiesUnderEveryClassOfTheirChainAndFillsGapsFromTheEnd) {
    auto& first = AddMarker<Wolf>();
    auto& base = AddMarker<Base>();
    auto& beast = AddMarker<Beast>();
    auto& last = AddMarker<Wolf>();
    // Adding an entity twice is refused and must not list it a second time.
    EXPECT_FALSE(world->AddEntity(first));
    EXPECT_THAT(ToVector(world->FindEntities<Beast>()), ElementsAre(&first, &beast, &last));

    // The last entry moves into the gap, in the full list and in the one for the class: first,
    // base, beast, last becomes last, base, beast. Code that walks these lists cannot count on the
    // order in which entities were added.
    EXPECT_TRUE(world->RemoveEntity(first));
    EXPECT_FALSE(world->RemoveEntity(first));
    EXPECT_FALSE(first.EntityManager);
    EXPECT_THAT(world->GetEntities(), ElementsAre(&last, &base, &beast));
    EXPECT_THAT(ToVector(world->FindEntities<Beast>()), ElementsAre(&last, &beast));

    // The component lists follow the same rule. After the first removal the updaters stand as
    // last, base, beast; taking out last moves the one of beast to the front, which leaves beast,
    // base.
    EXPECT_TRUE(world->RemoveEntity(last));
    EXPECT_TRUE(world->FindEntities<Wolf>().empty());
    EXPECT_THAT(ToVector(world->FindComponents<Updater>()), ElementsAre(beast.Find<Updater>(), base.Find<Updater>()));
}

TEST_F(EntityManagerTest, WithoutItsCacheTheWorldFindsTheSame) {
    // The final argument switches the cache off, so the queries below have to give the right
    // answers without stored lists.
    world =
        std::make_unique<DefaultEntityManager>(*view, rt::GetPhysics(), TowerCallback{}, *view, *view, *view, false);
    auto& wolf = AddMarker<Wolf>();
    AddMarker<Base>();
    EXPECT_THAT(ToVector(world->FindEntities<Beast>()), ElementsAre(&wolf));
    EXPECT_EQ(world->FindComponents<Updater>().size(), 2U);
}

TEST_F(EntityManagerTest, WhatIsDestroyedBehindTheWorldsBackLeavesItsLists) {
    // Neither the node nor the component is removed through the world, which has to notice by
    // itself within the frames that follow. The second entity stays listed, as it lost just its
    // updater.
    AddMarker<Wolf>().GetNode().Destroy();
    AddMarker<Base>().Get<Updater>().DestroyComponent();
    RunFrames(2);
    EXPECT_EQ(world->GetEntities().size(), 1U);
    EXPECT_TRUE(world->FindComponents<Updater>().empty());
}

TEST_F(EntityManagerTest, CallbacksRunNewestFirstAndAnEntityAddedInAPassWaitsForTheNext) {
    std::string calls;
    auto& updater = AddMarker<Base>().Get<Updater>();
    updater.OnUpdate([&](float) { calls += 'a'; }).OnUpdate([&](float) {
        // In the first frame the newer callback runs first, adds an entity and writes b, then the
        // older one writes a. The new entity has to wait, so the second frame gives b, a and then
        // c: "babac" in all.
        if (calls.empty()) AddMarker<Base>().Get<Updater>().OnUpdate([&](float) { calls += 'c'; });
        calls += 'b';
    });
    RunFrames(2);
    EXPECT_EQ(calls, "babac");
}

TEST_F(EntityManagerTest, StepsMoreEntitiesThanItReservedRoomFor) {
    int updates = 0;
    // The count tests growth only while it is above the room the world reserves, so a larger
    // reserve needs a larger number here.
    for (int count = 0; count < 1100; ++count) AddMarker<Base>().Get<Updater>().OnUpdate([&](float) { ++updates; });
    RunFrames();
    EXPECT_EQ(updates, 1100);
}

TEST_F(EntityManagerTest, TheDeadLeaveAtTheEndOfTheStepAndThoseKilledByATriggerOneStepLater) {
    const rt::Ref<Entity> first = AddDummy(kAlly);
    const rt::Ref<Entity> second = AddDummy(kAlly);
    std::string triggers;
    first->GetNode().Add<CountDown>().SoldierCountCallback = [&](int) {
        // The entity must still belong to the world while its remaining triggers run, or this one
        // would write "too late".
        triggers += first->EntityManager ? "older" : "too late";
    };
    first->GetNode().Add<CountDown>().SoldierCountCallback = [&](int) {
        triggers += "newer ";
        // This kill happens while the world is already dealing with the dead of the step, so the
        // second entity is still there after the first frame and gone after the next.
        second->KillMe();
    };

    EXPECT_TRUE(first->KillMe());
    // A second kill is refused, so the triggers run once.
    EXPECT_FALSE(first->KillMe());
    // Killing only marks the entity; it stays listed until the step ends.
    EXPECT_EQ(world->GetEntities().size(), 2U);
    RunFrames();
    EXPECT_EQ(triggers, "newer older");
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(EntityManagerTest, LookUpsNoticeComponentsThatAreAddedOrReplaced) {
    class OtherMove final : public Move {};
    Entity& dummy = AddDummy(kAlly);
    EXPECT_EQ(dummy.Find<CountDown>(), nullptr);
    auto& added = dummy.GetNode().Add<CountDown>();
    EXPECT_EQ(dummy.Find<CountDown>(), &added);

    // For a moment both Move components exist. Once the old one is retired the look-up must give
    // the new one at once, not after the next frame, and it must find it by its base class.
    auto& replacement = dummy.GetNode().Add<OtherMove>();
    dummy.Get<Move>().Retire();
    EXPECT_EQ(dummy.Find<Move>(), &replacement);
    RunFrames();
    EXPECT_EQ(dummy.Find<Move>(), &replacement);

    // The first enabled one, also when an earlier one is enabled again or a later one goes.
    added.SetEnabled(false);
    // The older component is disabled, so the newer one is the answer until the older is enabled
    // again.
    auto& later = dummy.GetNode().Add<CountDown>();
    EXPECT_EQ(dummy.Find<CountDown>(), &later);
    added.SetEnabled(true);
    EXPECT_EQ(dummy.Find<CountDown>(), &added);
    added.SetEnabled(false);
    // With the older disabled and the newer destroyed no enabled component is left, and a
    // remembered pointer to either would be wrong.
    later.DestroyComponent();
    RunFrames();
    EXPECT_EQ(dummy.Find<CountDown>(), nullptr);
}

TEST_F(EntityManagerTest, EachEntityKeepsItsOwnAnswersWhateverWasAskedOfOthers) {
    // Asked of no entity before, whatever ran earlier.
    class Lantern final : public EntityComponent {};
    Entity& unit = AddDummy(kAlly);
    Entity& marker = AddMarker<Base>();
    // Both entities are asked while they have no Lantern, so that an absent answer may be
    // remembered. Adding one to the unit must then change the unit's answer and leave the marker's
    // alone.
    EXPECT_EQ(marker.Find<Lantern>(), nullptr);
    EXPECT_EQ(unit.Find<Lantern>(), nullptr);
    auto& lantern = unit.GetNode().Add<Lantern>();
    EXPECT_EQ(unit.Find<Lantern>(), &lantern);
    EXPECT_EQ(marker.Find<Lantern>(), nullptr);

    EXPECT_EQ(marker.Find<Updater>(), &marker.GetNode().Get<Updater>());
    EXPECT_EQ(unit.Find<Updater>(), &unit.GetNode().Get<Updater>());
    EXPECT_EQ(marker.Find<FactionComponent>(), nullptr);
    auto& side = unit.GetNode().Get<FactionComponent>();
    EXPECT_EQ(unit.Find<FactionComponent>(), &side);

    // A disabled component counts as absent, but that must not disturb what is known of the unit's
    // other components.
    side.SetEnabled(false);
    EXPECT_EQ(unit.Find<FactionComponent>(), nullptr);
    EXPECT_EQ(unit.Find<Lantern>(), &lantern);
    lantern.DestroyComponent();
    RunFrames();
    EXPECT_EQ(unit.Find<Lantern>(), nullptr);
    side.SetEnabled(true);
    EXPECT_EQ(unit.Find<FactionComponent>(), &side);
    EXPECT_EQ(marker.Find<Updater>(), &marker.GetNode().Get<Updater>());
}

TEST_F(EntityManagerTest, TheStrikeComesBack35SecondsAfterItWasSpentEvenInAPause) {
    auto& entity = AddMarker<Base>();
    entity.IsStrike = true;
    entity.ResetStriker();
    // With the clock's scale at zero scaled time stands still, so the strike can only return if
    // its wait runs in unscaled time.
    rt::GetClock().timeScale = 0;
    RunSeconds(34);
    // A second reset at 34 seconds must not start the wait anew: the strike is back at 35.1
    // seconds, not at 69.
    entity.ResetStriker();
    EXPECT_FALSE(entity.IsStrike);
    RunSeconds(1.1f);
    EXPECT_TRUE(entity.IsStrike);
}

TEST_F(EntityManagerTest, SkinsShowSideAndTier) {
    struct Case {
        FactionType side;
        EntityType type;
        bool roman;
        int skill;
        const char* skin;
    };
    // The tier changes between skill 10 and 11, 25 gives tier 2 and 55 gives tier 3. Roman
    // soldiers on the allied side use the "lama" skins, but the boss keeps "Level", and an enemy
    // statue has no "Enemy" skin.
    for (const Case& row :
         {Case{kAlly, EntityType::kSword, false, 0, "Level0"}, Case{kAlly, EntityType::kSword, false, 10, "Level0"},
          Case{kAlly, EntityType::kSword, false, 11, "Level1"}, Case{kAlly, EntityType::kSword, false, 55, "Level3"},
          Case{kAlly, EntityType::kSword, true, 25, "lama2"}, Case{kAlly, EntityType::kBoss, true, 25, "Level2"},
          Case{kEnemy, EntityType::kSword, true, 15, "Enemy1"},
          Case{kEnemy, EntityType::kStatue, false, 35, "Level0"}}) {
        Record::SetRoman(row.roman);
        Entity& dummy = AddDummy(row.side);
        dummy.Type = row.type;
        dummy.Get<FactionComponent>().SetSkinWithSkill(row.skill);
        EXPECT_EQ(dummy.Get<RigAnimation>().GetSkin(), row.skin);
    }

    Entity& minion = AddDummy(kEnemy);
    EXPECT_EQ(minion.Get<RigAnimation>().GetSkin(), "Enemy0");
    minion.Type = EntityType::kMinion;
    // Changing the type does not touch the skin by itself, so the faction is set again to have it
    // chosen anew. A minion's enemy skin carries no tier number.
    minion.Get<FactionComponent>().SetFaction(kEnemy);
    EXPECT_EQ(minion.Get<RigAnimation>().GetSkin(), "Enemy");
}

TEST_F(EntityManagerTest, BodiesAreDrawnProjectedAndKeepToTheLanesNearTheBase) {
    const auto drawnAt = [this](rt::Vec3 position) {
        return AddDummy(kAlly, position).Get<HasBody>().Body->GetWorldPosition();
    };
    // The drawn point is x - y across and half of x + y upwards: 8 - 1.5 = 6.5 and 9.5 / 2 = 4.75.
    EXPECT_EQ(drawnAt({8, 1.5f}), rt::Vec3(6.5f, 4.75f, 0));
    // Nearer the base the lane is shifted before it is projected. Here 1 is drawn as 0.5, which
    // gives 6 - 0.5 = 5.5 and 6.5 / 2 = 3.25; in the next case 1.5 is drawn as 2.1, which gives
    // 3.9.
    EXPECT_EQ(drawnAt({6, 1}), rt::Vec3(5.5f, 3.25f, 0.5f));
    EXPECT_NEAR(drawnAt({6, 1.5f}).x, 3.9f, 1e-5f);
}

TEST_F(EntityManagerTest, APoolKeepsItsActiveCopiesNumberedAndReusesTheOthers) {
    ComponentPool<Base> pool({"Copy", [](rt::Node& node) { node.Add<Base>(); }}, *view);
    const auto indexOf = [](const Base& copy) { return copy.GetNode().Get<ComponentPoolIndexer>().Index; };
    Base& first = pool.Instantiate();
    const Base& second = pool.Instantiate();
    const Base& third = pool.Instantiate();

    // The last active copy takes the freed number, so the active ones stay numbered from 0 without
    // a gap: third goes from 2 to 0, and first gets -1 as an inactive copy.
    pool.Destroy(first);
    EXPECT_FALSE(first.GetNode().IsActive());
    EXPECT_THAT((std::array{indexOf(first), indexOf(second), indexOf(third)}), ElementsAre(-1, 1, 0));
    EXPECT_EQ(&pool.Instantiate(), &first);
    // The number is the total the pool should hold, including the three copies that exist, not how
    // many to add.
    pool.Reserve(5);
    EXPECT_EQ(pool.GetCapacity(), 5U);
}

TEST_F(EntityManagerTest, ASelfDestroyTimerWaitsInScaledTime) {
    const rt::Ref<rt::Node> node = view->AddChild("Effect");
    node->Add<SelfDestroyTimer>(1.0f);
    rt::GetClock().timeScale = 0.5f;
    // At half speed 1.8 seconds count as 0.9, short of the timer's 1.0; the further 0.4 bring it
    // to 1.1.
    RunSeconds(1.8f);
    EXPECT_TRUE(node);
    RunSeconds(0.4f);
    EXPECT_FALSE(node);
}

TEST(StatsTest, IncrementsAddUp) {
    Stats stats;
    EXPECT_EQ(stats.GetValue(StatId::kTrainingTime), 0);
    stats.Increase(StatLevel::kEmpireTalent, StatId::kTrainingTime, 1.5f);
    // Increases at the same level add to each other and do not replace the earlier value: 1.5 + 2
    // = 3.5.
    stats.Increase(StatLevel::kEmpireTalent, StatId::kTrainingTime, 2);
    EXPECT_EQ(stats.GetValue(StatId::kTrainingTime), 3.5f);
}

}  // namespace
}  // namespace Tolvane::Engine
