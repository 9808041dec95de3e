/*
 * Checks what a statue does for its side: it pays income, cracks as it loses health, calls in
 * bonus units for the player, fires a laser and ends the match when it falls. Most tests set
 * MaxHealth to 1000 and apply exact blows with Hurt, so that a threshold can be approached to
 * within one point from below. Effects are then read from the purse, the sound sources, the units
 * on the field, the sent events or the match results.
 */
#include "battle/RoleTest.hpp"
#include "engine/Hosts.hpp"
#include "engine/components/GoldSpawnable.hpp"
#include "engine/manager/IControlManager.hpp"
#include "foundation/audio/AudioPlayer.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "runtime/audio/Source.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane::Engine {
namespace {

using StatueTest = RoleTest;

// Counts how often the fall of a statue is announced, so a repeated announcement shows up as a
// number above one.
struct FakeScreen final : rt::Object, IBattleScreen {
    int calls = 0;
    void OnStatueDestroy() override { ++calls; }
};

TEST_F(StatueTest, PaysItsIncomeEveryTwentySecondsOnceStarted) {
    const int purse = Gold();
    auto& income = level->AllyStatue->Get<GoldSpawnable>();
    income.SkillAmount = 2;
    // Longer than one period of twenty seconds, so an unchanged purse shows that nothing is paid
    // before BeginSpawn.
    RunSeconds(21);
    EXPECT_EQ(Gold(), purse);
    income.Spawner->BeginSpawn();
    // Thirty seconds lies midway between the ends of the first and second period, so the sum does
    // not hang on a single frame.
    RunSeconds(30);
    EXPECT_EQ(Gold(), purse + 80);
}

TEST_F(StatueTest, CracksAudiblyOncePerTenthOfItsHealthLost) {
    // Counts the sources playing at this moment, not sounds played so far. The loop runs no frames
    // between blows, so earlier cracks still count and the expected numbers add up.
    const auto cracks = [] {
        return std::ranges::count_if(
            AudioPlayer::Instance()->GetNode().FindAllInTree<rt::audio::Source>(), [](const auto* source) {
                return source->IsPlaying() && source->clip && source->clip->name.starts_with("Audio/SFX_Break_Tower");
            });
    };
    Statue& statue = *level->EnemyStatue;
    statue.Get<Health>().MaxHealth = 1000;
    // Taken in all: 99, 100, 180, 199, 420 (two tenths at once), 425.
    for (const auto& [blow, heard] : {std::pair{99.0f, 0}, {1.0f, 1}, {80.0f, 1}, {19.0f, 1}, {221.0f, 2}, {5.0f, 2}}) {
        Hurt(statue, blow);
        EXPECT_EQ(cracks(), heard) << DamageOf(statue);
    }
}

TEST_F(StatueTest, GrantsEachDefeatBonusOnceAtItsThreshold) {
    auto& bonus = Resolve<BonusManager>();
    bonus.SetBonusSwordman(3);
    bonus.SetBonusHealer(1);
    bonus.SetBonusGiant(1);
    Statue& statue = *level->AllyStatue;
    statue.Get<Health>().MaxHealth = 1000;
    const int population = level->GetSoldierCount();

    // With 1000 health, 499 lost grants nothing. By 599 the three swordsmen and the healer have
    // come, four in all, and the 600th point brings the giant bonus, which appears as a kBoss. One
    // point more must not bring a second.
    Hurt(statue, 499);
    EXPECT_EQ(level->GetSoldierCount(), population);
    Hurt(statue, 1);
    Hurt(statue, 99);
    EXPECT_EQ(level->GetSoldierCount(), population + 4);
    EXPECT_EQ(Units(kSword).size(), 3u);
    EXPECT_TRUE(Units(kBoss).empty());
    Hurt(statue, 1);
    Hurt(statue, 1);
    EXPECT_EQ(Units(kBoss).size(), 1u);

    RunFrames(2);
    EXPECT_THAT(SentNames(), testing::Contains("track_booster").Times(2));
}

TEST_F(StatueTest, ItsLaserBurnsEnemiesInFrontUntilItFalls) {
    FakeScreen screen;
    GetHosts().battleScreen = screen;
    const auto raider = AddTarget(kEnemy, {20, 2});
    level->entityManager->ControlOf(kAlly).EnableBooster(kStatue, IDBooster::kLaserAttack, 1);
    EXPECT_TRUE(RunUntil([&] { return DamageOf(*raider) > 0; }, 5));

    Hurt(*level->AllyStatue, 1e6f);
    // The statue has already fallen to the blow, so killing it again is refused and the screen is
    // not told twice.
    EXPECT_FALSE(level->AllyStatue->KillMe());
    EXPECT_EQ(screen.calls, 1);
    const float burnt = DamageOf(*raider);
    // The laser had to strike within five seconds while the statue stood, so the same span without
    // new damage shows it has stopped.
    RunSeconds(5);
    EXPECT_EQ(DamageOf(*raider), burnt);
    EXPECT_THAT(results, testing::ElementsAre(false));
}

}  // namespace
}  // namespace Tolvane::Engine
