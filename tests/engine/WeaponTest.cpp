/*
 * Checks how an allied unit's damage, defence and reload time are put together, and how arrows,
 * magic, heals and the laser carry the result to other units. Shooters are either called directly,
 * which fires at once, or wrapped in a weapon that the Shootable owns and that fires as frames
 * run. Projectiles come from pooled providers, so several tests look at what is left alive, or
 * reused, after a shot. Dummies start with 100 health and a base amount of 10, and the expected
 * numbers build on these.
 */
#include "engine/WorldTest.hpp"
#include "engine/components/ArrowMove.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/entities/Markers.hpp"
#include "engine/entities/ProjectileTemplates.hpp"
#include "engine/entities/Ray.hpp"
#include "engine/manager/IControlManager.hpp"
#include "engine/strategy/provider/PoolableProvider.hpp"
#include "engine/strategy/shooter/Shooters.hpp"
#include "engine/strategy/weapon/Weapons.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "runtime/physics/Body.hpp"

namespace Tolvane::Engine {
namespace {

class WeaponTest : public WorldTest {
protected:
    WeaponTest() {
        shootable.SetShootPosition([] { return rt::Vec3{0, 1}; });
    }

    static std::unique_ptr<IProvider> Provider(std::string_view path) {
        return std::make_unique<PoolableProvider>(path);
    }
    static float HealthOf(const Entity& entity) { return entity.Get<Health>().GetValue(); }

    // Members are initialised in this order: the shootable and the bow both take components from
    // the unit, so it has to stay first.
    Entity& unit = AddDummy(kAlly);
    Shootable& shootable = unit.Get<Shootable>();
    BezierShooter bow{Provider(kArrowTemplate), unit.Get<DamageDealer>(), false};
};

TEST_F(WeaponTest, OnlyThePlayersBlowsGetNamedExtrasAndOnlyTheEnemysTheDifficulty) {
    for (int win = 0; win < 10; ++win) Resolve<GameDifficultManager>().OnVictory();
    const float enemyPower = Resolve<GameDifficultManager>().GetEnemyPowerBooster();
    ASSERT_GT(enemyPower, 1);
    auto& enemy = AddDummy(kEnemy).Get<Shootable>();
    for (Shootable* each : {&shootable, &enemy}) {
        each->SkillDamage = 2;
        each->DamageStats["phalanx-1"] = 10;
        each->SetCustomDamage(20);
    }
    // The ally adds everything: 10 base + 2 skill + 10 from the stats + 20 custom = 42. The enemy
    // gets neither the stats nor the custom damage, only (10 + 2) times the difficulty factor.
    EXPECT_EQ(shootable.GetDamage(), 42);
    EXPECT_FLOAT_EQ(enemy.GetDamage(), 12 * enemyPower);

    Resolve<BonusManager>().SetBonusDamage(1);
    world->ControlManager->EnableBooster(EntityType::kSword, IDBooster::kDamage, 2);
    RunFrames();
    // The booster of 2 doubles base, skill and bonus but not the other two parts: (10 + 2 + 1) * 2
    // + 10 + 20 = 56. With it off the sum is 13 + 30 = 43.
    EXPECT_EQ(shootable.GetDamage(), 56);
    world->ControlManager->DisableBooster(EntityType::kSword, IDBooster::kDamage);
    RunFrames();
    EXPECT_EQ(shootable.GetDamage(), 43);
}

TEST_F(WeaponTest, AStandingUnitBlocksByItsDefenceAndAWalkingOneNever) {
    Entity& enemy = AddDummy(kEnemy);
    auto& receiver = unit.Get<DamageReceiver>();
    const auto countBlocks = [&] {
        int blocks = 0;
        receiver.SetOnDefense([&blocks] { ++blocks; });
        // Blows of zero damage leave the health at 100, so a thousand of them can be taken in
        // every round and the last check of this test still starts from full health.
        for (int blow = 0; blow < 1000; ++blow) receiver.TakeDamage(&enemy, 0);
        return blocks;
    };
    EXPECT_EQ(countBlocks(), 0);
    shootable.SkillDefense = 5;
    shootable.BoostDefense = 20;
    // Defence works as a percentage: 5 + 20 gives about 250 blocks in 1000, and adding 75 brings
    // it to 100, where every blow is blocked.
    EXPECT_NEAR(countBlocks(), 250, 50);
    shootable.DefenseStats["phalanx-1"] = 75;
    EXPECT_EQ(countBlocks(), 1000);
    unit.Get<Move>().MoveToEnemy();
    EXPECT_EQ(countBlocks(), 0);

    enemy.KillMe();
    // The unit is still walking and cannot block, so the untouched health shows that a blow from a
    // dead attacker is dropped.
    receiver.TakeDamage(&enemy, 10);
    EXPECT_EQ(HealthOf(unit), 100);
}

TEST_F(WeaponTest, AWeaponReloadsWhileIdleAndFasterWithUpgradesAndBoosters) {
    auto weapon = std::make_unique<MeleeWeapon>(WeaponType::kMelee, std::make_unique<AutoReloader>(1.19f), shootable);
    int blows = 0;
    weapon->SetOnShoot([&blows] { ++blows; });
    shootable.SetWeapon(std::move(weapon));
    RunSeconds(3);

    Entity& target = AddDummy(kEnemy);
    EXPECT_TRUE(shootable.Weapon->BeginShoot(&target));
    EXPECT_FALSE(shootable.Weapon->BeginShoot(nullptr));
    EXPECT_EQ(shootable.EnemyTarget, &target);
    // Three idle seconds exceed the 1.19 s reload, so the first blow falls at once instead of
    // after another wait.
    RunFrames(2);
    EXPECT_EQ(blows, 1);

    shootable.SkillSpeed = 1.2f;
    world->ControlManager->EnableBooster(EntityType::kSword, IDBooster::kSpeedAttack, 2);
    RunSeconds(2.1f);
    // Both speed-ups multiply: 1.19 / (1.2 * 2) is about 0.5 s, which fits four more blows into
    // 2.1 s. The booster alone would give 0.595 s and only three.
    EXPECT_EQ(blows, 5);
    EXPECT_TRUE(shootable.Weapon->EndShoot());
    RunSeconds(2);
    EXPECT_EQ(blows, 5);
}

TEST_F(WeaponTest, AnArrowPassesFriendsAndCarriesItsArchersFullDamageToOneEnemy) {
    const Entity& friendInTheWay = AddDummy(kAlly, {5.3f, 0});
    Entity& target = AddDummy(kEnemy, {6, 0});
    const Entity& beside = AddDummy(kEnemy, {6, 0});
    shootable.EnemyTarget = target;
    shootable.SkillDamage = 5;
    Resolve<BonusManager>().SetBonusDamage(2);

    bow.Shoot(shootable, false);
    RunSeconds(1);
    EXPECT_EQ(HealthOf(friendInTheWay), 100);
    // Two enemies share one spot and either may be struck, so their health is summed: 200 - (10 +
    // 5 + 2) = 183. A hit on both would cost 34.
    EXPECT_EQ(HealthOf(target) + HealthOf(beside), 183);

    bow.Shoot(shootable, true);
    RunSeconds(1);
    EXPECT_EQ(HealthOf(target) + HealthOf(beside), 183);
    EXPECT_TRUE(world->FindEntities<Arrow>().empty());
}

TEST_F(WeaponTest, ARecycledArrowFliesLikeANewOneAndIsNotKilledByItsLastTimer) {
    Entity* first = bow.Shoot(shootable, false);
    RunSeconds(2);
    const rt::Vec3 landing = first->GetPosition();
    EXPECT_NEAR(landing.x, 5.5f, 0.3f);
    // The offset of 0.5 puts the middle of the walker's collider on the resting arrow, which must
    // then die from the contact, before its own timer runs out.
    Entity& walker = AddDummy(kEnemy, landing - rt::Vec3{0, 0.5f});
    ASSERT_TRUE(RunUntil([first] { return !first->IsAlive; }, 0.1f));
    walker.KillMe();
    RunFrames();

    ASSERT_EQ(bow.Shoot(shootable, false), first);
    RunSeconds(2);
    // The first flight's timer would have run out early in this second flight. Being alive after
    // two seconds shows that the old timer no longer acts on the reused arrow; its own one ends it
    // by 2.6 s.
    EXPECT_TRUE(first->IsAlive);
    EXPECT_EQ(first->GetPosition(), landing);
    RunSeconds(0.6f);
    EXPECT_FALSE(first->IsAlive);
}

TEST_F(WeaponTest, AnArrowShotOverNoDistanceLands) {
    Entity* arrow = bow.Shoot(shootable, false);
    // This order replaces the flight that Shoot has just begun; start and end coincide, so the
    // flight has no length but must still finish and call KillMe.
    arrow->Get<ArrowMove>().Fly(arrow->GetPosition(), {*arrow, &Entity::KillMe}, 1);
    RunSeconds(2.2f);
    EXPECT_FALSE(arrow->IsAlive);
    EXPECT_NEAR(arrow->GetPosition().y, 1, 0.1f);
}

TEST_F(WeaponTest, AnArrowIsNotReleasedAfterItsArcherHasDied) {
    auto weapon = std::make_unique<ShootWeapon>(
        WeaponType::kArrow, std::make_unique<AutoReloader>(0.0f),
        std::make_unique<BezierShooter>(Provider(kArrowTemplate), unit.Get<DamageDealer>(), false), shootable);
    weapon->BeginShoot(nullptr);
    shootable.SetWeapon(std::move(weapon));
    RunFrames();
    EXPECT_EQ(world->FindEntities<Arrow>().size(), 1U);
    unit.KillMe();
    // With a reload of zero there is no waiting time that could explain the missing second arrow;
    // only the archer's death can.
    RunFrames(5);
    EXPECT_EQ(world->FindEntities<Arrow>().size(), 1U);
}

TEST_F(WeaponTest, AMagicBallStrikesEveryEnemyAroundItsTargetUnlessItIsFake) {
    Entity& target = AddDummy(kEnemy, {6, 0});
    // The near enemy is about 1.8 from the target and the far one 2.1, so the blast has to end
    // between them. The ally on the target's own spot is spared.
    const Entity& near = AddDummy(kEnemy, {7.5f, 1});
    const Entity& far = AddDummy(kEnemy, {8.1f, 0});
    const Entity& ally = AddDummy(kAlly, {6, 0});
    shootable.EnemyTarget = target;
    MagicShooter staff(Provider(kMagicTemplate));

    for (const bool isFake : {false, true}) {
        staff.Shoot(shootable, isFake);
        RunSeconds(2);
        // The same numbers hold after both passes: the real ball takes 10 from two enemies, and
        // the fake one that follows takes nothing more.
        EXPECT_THAT((std::array{HealthOf(target), HealthOf(near), HealthOf(far), HealthOf(ally)}),
                    testing::ElementsAre(90, 90, 100, 100));
        EXPECT_TRUE(world->FindEntities<Magic>().empty());
    }
    target.KillMe();
    EXPECT_EQ(staff.Shoot(shootable, false), nullptr);
}

TEST_F(WeaponTest, AHealTakesAMomentAndSkipsAFriendWhoIsGone) {
    Entity& patient = AddDummy(kAlly, {3, 0});
    patient.Get<Health>().TakeDamage(50);
    shootable.EnemyTarget = patient;
    HealerShooter staff(Provider(kHealeeTemplate));

    staff.Shoot(shootable, false);
    RunSeconds(0.1f);
    EXPECT_EQ(HealthOf(patient), 50);
    RunSeconds(0.2f);
    EXPECT_EQ(HealthOf(patient), 60);

    staff.Shoot(shootable, false);
    // The patient dies after the heal has been sent but before it takes effect; the heal must
    // still clean itself up.
    patient.KillMe();
    RunSeconds(3);
    EXPECT_TRUE(world->FindEntities<Magic>().empty());
}

TEST_F(WeaponTest, AFakeWizardSummonsNothing) {
    // An expectation without a Times clause means exactly one call, so the fake spawn below would
    // fail the test if it reached the level. It has to be set before either spawn.
    EXPECT_CALL(*level, CreateInstantNewSoldier(EntityType::kMinion, kAlly, "class_summoned",
                                                std::optional(rt::Vec3{0, 1}), true));
    MagicSpawner().Spawn(shootable, false);
    MagicSpawner().Spawn(shootable, true);
}

TEST_F(WeaponTest, TheLaserSweepsThroughFriendsStopsInEnemiesAndOutlivesItsOwnerInThePool) {
    shootable.SetShootPosition([] { return rt::Vec3{0, 6}; });
    shootable.SetWeapon(std::make_unique<RayWeapon>(
        WeaponType::kRay, std::make_unique<StraightCaster>(Provider(kLaserRayTemplate)), shootable));
    const Entity& enemy = AddDummy(kEnemy, {0, -2});
    world->ControlManager->EnableBooster(EntityType::kSword, IDBooster::kLaserAttack, 1);
    RunFrames();
    const rt::Ref<Ray> ray = world->FindEntities<Ray>().First();
    ASSERT_TRUE(ray);
    const float fullLength = ray->GetLength();

    ASSERT_TRUE(RunUntil([&] { return ray->GetAngle() >= 180; }, 1));
    // The beam starts at y = 6 and points straight down at 180 degrees. A length of 7.2 ends it at
    // -1.2, past the friend at the origin and inside the enemy standing at -2.
    EXPECT_NEAR(ray->GetLength(), 7.2f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return ray->GetAngle() == 250; }, 2));
    EXPECT_EQ(ray->GetLength(), fullLength);
    EXPECT_EQ(HealthOf(enemy), 90);
    EXPECT_EQ(HealthOf(unit), 100);
    ASSERT_TRUE(RunUntil([&] { return ray->GetAngle() == 150; }, 2.2f));
    // One pass over the enemy costs 10 however many frames it lasts: 90 after the sweep to 250, 80
    // after the way back to 150.
    EXPECT_EQ(HealthOf(enemy), 80);

    shootable.Weapon->EndShoot();
    unit.KillMe();
    RunFrames(2);
    // The reference still resolves after the owner's death, so the ray was switched off and kept
    // rather than destroyed.
    ASSERT_TRUE(ray);
    EXPECT_FALSE(ray->GetNode().IsActive());
}

TEST_F(WeaponTest, TheLasersHumEndsWithItsWeaponAndAUnitWithoutOneIgnoresTheBooster) {
    auto& audio = Resolve<AudioManager>();
    const auto firstFreeChannel = [&] {
        // Starting and stopping a loop at once reveals which channel would be handed out next; a
        // different number means that the laser's hum occupies the earlier one.
        const int channel = audio.PlayLoopSound(Audio::kLaser, &*view);
        audio.StopLoopSound(channel);
        return channel;
    };
    const int inSilence = firstFreeChannel();
    shootable.SetWeapon(std::make_unique<RayWeapon>(
        WeaponType::kRay, std::make_unique<StraightCaster>(Provider(kLaserRayTemplate)), shootable));
    AddDummy(kAlly);
    world->ControlManager->EnableBooster(EntityType::kSword, IDBooster::kLaserAttack, 1);
    RunFrames();
    EXPECT_EQ(world->FindEntities<Ray>().size(), 1U);
    EXPECT_NE(firstFreeChannel(), inSilence);

    shootable.SetWeapon(nullptr);
    EXPECT_EQ(firstFreeChannel(), inSilence);
}

}  // namespace
}  // namespace Tolvane::Engine
