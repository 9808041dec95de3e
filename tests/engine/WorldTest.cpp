/*
 * Builds the small world that the engine tests run in: a level node, the entity manager with its
 * activities and managers, and units assembled from real components on a minimal rig. The
 * constructor hooks the world to the update phase, so every frame the tests run advances it by one
 * fixed step. AddDummy then creates the node with all its parts and registers the finished entity.
 * The numbers set here are the base of the values that the tests expect.
 */
#include "engine/WorldTest.hpp"
#include "engine/activity/Activities.hpp"
#include "engine/collision/Colliders.hpp"
#include "engine/collision/DamageListener.hpp"
#include "engine/components/BeatenComponent.hpp"
#include "engine/components/CollisionDetector.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Ghost.hpp"
#include "engine/entities/ProjectileTemplates.hpp"
#include "engine/manager/DefaultControlManager.hpp"
#include "engine/manager/DefaultEntityManager.hpp"
#include "engine/manager/DefaultFactionManager.hpp"
#include "engine/manager/DefaultFightManager.hpp"
#include "engine/ui/HealthBar.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/physics/Physics.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/rig/RigData.hpp"
#include "runtime/scene/Scenes.hpp"

namespace Tolvane::Engine {

WorldTest::WorldTest() : view(rt::SceneRoot().AddChild("Level")) {
    // The templates are registered before any test can build a provider, which looks them up by
    // name.
    RegisterProjectileTemplates();
    world = std::make_unique<DefaultEntityManager>(*view, rt::GetPhysics(), TowerCallback{}, *view, *view, *view);
    world->AddActivity(std::make_unique<DestructionActivity>(*world));
    world->AddActivity(std::make_unique<UpdateActivity>(*world));
    world->AddActivity(std::make_unique<FightingActivity>(*world));
    world->AddListener(std::make_unique<DamageListener>());

    auto fakeLevel = std::make_unique<testing::NiceMock<FakeLevel>>();
    // The pointer is taken before the move leaves fakeLevel empty. The world owns the mock, and
    // level merely gives tests a way to set expectations on it.
    level = fakeLevel.get();
    world->LevelManager = std::move(fakeLevel);
    world->ControlManager = std::make_unique<DefaultControlManager>();
    world->EnemyControlManager = std::make_unique<DefaultControlManager>();
    world->AllyManager = std::make_unique<DefaultFactionManager>(*world, kAlly);
    world->EnemyManager = std::make_unique<DefaultFactionManager>(*world, kEnemy);
    world->PrepairManager = std::make_unique<DefaultFightManager>(SoldierState::kPrepair);
    world->FightManager = std::make_unique<DefaultFightManager>(SoldierState::kFight);
    // A constant step ties simulated time to the number of frames instead of the clock, so timings
    // in tests repeat exactly.
    rt::OnPhase(rt::Phase::Update).Add(*world, [this] { world->Step(kStepSeconds); });
}

WorldTest::~WorldTest() = default;

rt::Rig& WorldTest::AddDummyRig(rt::Node& node) {
    // Bones, slots and skins are empty, and only the names have to exist. The durations and the
    // hit at 0.5 set the timings that the movement tests count on, and an animation not listed
    // here, such as SlashCombo, is reported as missing.
    return node.Add<rt::Rig>(rt::RigData::Read(rt::Json::Parse(R"({
        "bones": [], "slots": [],
        "skins": {"Level0": {}, "Level1": {}, "Level2": {}, "Level3": {}, "lama2": {}, "Enemy": {}, "Enemy0": {}, "Enemy1": {}},
        "animations": {"Idle": {"duration": 1}, "Walk": {"duration": 1}, "Thrown": {"duration": 1},
                       "Die": {"duration": 1}, "Attack2": {"duration": 1, "events": [0.5, "hit"]}}
    })")));
}

rt::Template WorldTest::DummyCorpse() {
    return {"Corpse", [](rt::Node& node) {
                // The body comes first because both the ghost and the rig are attached to it.
                rt::Node& body = node.AddChild("Body");
                node.Add<Ghost>(body);
                node.Add<RigAnimation>(AddDummyRig(body));
            }};
}

Entity& WorldTest::AddDummy(FactionType side, rt::Vec3 position, const rt::Builder& extra) {
    rt::Node& dummy = view->AddChild("Dummy", [&](rt::Node& node) {
        node.position = position;
        auto& entity = node.Add<Entity>(EntityType::kSword);
        rt::Node& body = node.AddChild("Body");
        node.Add<Updater>();
        node.Add<HasBody>(body);
        node.Add<RigAnimation>(AddDummyRig(body));
        node.Add<Move>().Speed = 2;
        // Both values are 10, so damage does not vary and sums can be compared exactly.
        node.Add<Shootable>().Amount = {10, 10};
        node.Add<MeleeDamageDealer>().Range = 5;
        node.Add<BeatenComponent>();
        // The box is 1 high and raised by half of that, so the unit's position lies at its feet.
        AddCollider(node, ColliderKind::kUnit, {0.6f, 1}, {0, 0.5f});
        node.Add<CollisionDetector>();

        auto& health = node.Add<Health>(AddHealthBar(body, 2));
        health.MaxHealth = 100;
        // Health and damage are joined here: a blow that is not blocked reaches TakeDamage on the
        // health, and running out of health calls KillMe on the entity.
        health.SetOnIncapacitated({entity, &Entity::KillMe});
        auto& receiver = node.Add<DamageReceiver>();
        receiver.SetOnTakeDamage([&health](Entity&, float amount) { health.TakeDamage(amount); });
        receiver.SetOnGiveHealth([&health](Entity&, float amount) { health.GiveHealth(amount); });
        node.Add<FactionComponent>().Enlist(side, ReceiverType::kSoldier);
        // Extras are added last, when the standard parts are in place, but still before the entity
        // joins the world, so the world receives it complete.
        if (extra) extra(node);
    });
    world->AddEntity(dummy.Get<Entity>());
    return dummy.Get<Entity>();
}

}  // namespace Tolvane::Engine
