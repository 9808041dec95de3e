/*
 * Plays matches from start to finish with a simple scripted player and checks the outcome of
 * several levels, of a player who does nothing, and of repeated runs with one seed. PlayOneSecond
 * makes one purchase and one tactical decision, then lets a second pass; the other helpers call it
 * in a loop. Its two counters carry the buying order from one second to the next.
 */
#include <gmock/gmock.h>

#include <bit>

#include "battle/MatchTest.hpp"
#include "engine/components/Health.hpp"
#include "engine/manager/ILevelManager.hpp"

namespace Tolvane {
namespace {

using enum EntityType;
using testing::ElementsAre;

constexpr int kLongestMatchSeconds = 15 * 60;

class WholeMatchTest : public MatchTest {
protected:
    /// One second of a plain player: miners first, then the given kinds in turn, attacking when well ahead.
    void PlayOneSecond(const std::vector<EntityType>& kinds) {
        // Miners still in training count towards the limit of six, or too many would be ordered.
        // The parity test alternates: purchase 0 is a miner, 1 a soldier, 2 a miner again, until
        // six are reached and only soldiers follow.
        const bool wantsMiner =
            buttons[0].alive + (buttons[0].training ? buttons[0].waiting : 0) < 6 && bought_ % 2 == 0;
        const bool hasRoom = level->GetSoldierCount() < level->GetMaxSoldier();
        // The counters move only when the order is accepted, so a purchase refused now is tried
        // again next second and no kind loses its turn.
        if (hasRoom && Order(wantsMiner ? kMiner : kinds[soldiers_ % kinds.size()])) {
            ++bought_;
            if (!wantsMiner) ++soldiers_;
        }

        const Engine::MatchPoint points = level->GetLevelManager().GetMatchPoint();
        const bool isAttacking = level->GetLevelManager().GetAttackState();
        // Attack needs more than twice the enemy's points, but the retreat to defence comes only
        // below them. With 100 enemy points he attacks from 201 and falls back under 100, so small
        // swings do not flip the order.
        const bool isAhead = points.AllyPoints > 2 * points.EnemyPoints && level->GetSoldierCount() >= 14;
        if (!isAttacking && isAhead && (level->EnemyStatue || level->HasBoss)) level->Attack();
        if (isAttacking && points.AllyPoints < points.EnemyPoints) level->Defense();
        RunSeconds(1);
    }

    void PlayToTheEnd(const std::vector<EntityType>& kinds) {
        for (int second = 0; second < kLongestMatchSeconds && results.empty(); ++second) PlayOneSecond(kinds);
    }

    /// Every entity's type, place and health to the last bit, and both purses, after a minute and a half of level 26.
    std::vector<std::uint32_t> PlayAndTakeState(std::uint64_t seed) {
        Restart(seed);
        // The helper runs several times in one test, and leftover counters would change what is
        // bought even with the same seed.
        bought_ = soldiers_ = 0;
        StartLevel(26);
        for (const EntityType type : {kSword, kArcher, kSpear, kWizard, kGiant, kHealer}) Spawn(type);
        level->Attack();
        for (int second = 0; second < 90; ++second) PlayOneSecond({kSword, kArcher});

        std::vector<std::uint32_t> state;
        // Takes the bits as they are, so the smallest difference in a float counts. bit_cast
        // compiles only for values of four bytes.
        const auto note = [&state](auto value) { state.push_back(std::bit_cast<std::uint32_t>(value)); };
        note(Gold());
        note(Gold(FactionType::kEnemy));
        for (const Engine::Entity* entity : level->entityManager->GetEntities()) {
            note(entity->Type);
            note(entity->GetPosition().x);
            note(entity->GetPosition().y);
            if (const auto* health = entity->Find<Engine::Health>()) note(health->GetCurrentHealth());
        }
        return state;
    }

private:
    int bought_ = 0;
    std::size_t soldiers_ = 0;
};

TEST_F(WholeMatchTest, ADualLevelIsWonByFellingTheStatue) {
    StartLevel(3);
    PlayToTheEnd({kSword, kSword, kArcher});
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(level->EnemyStatue);
}

TEST_F(WholeMatchTest, ADefenseLevelIsWonByOutlastingTheWaves) {
    StartLevel(4);
    PlayToTheEnd({kSword, kSword, kArcher});
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(WholeMatchTest, ABossLevelIsWonOnlyWhenTheBossHasFallenToo) {
    StartLevel(10);
    PlayToTheEnd({kSword, kSpear, kArcher});
    EXPECT_THAT(results, ElementsAre(true));
    // The flag stays set after the win, so it tells that the level has a boss, not that he is
    // alive; the empty unit list shows his fall.
    EXPECT_TRUE(level->HasBoss);
    EXPECT_TRUE(Units(kBoss, FactionType::kEnemy).empty());
}

TEST_F(WholeMatchTest, APlayerWhoDoesNothingLosesInEveryMode) {
    for (const int number : {3, 4, 10}) {
        StartLevel(number);
        RunUntil([&] { return !results.empty(); }, kLongestMatchSeconds);
        EXPECT_THAT(results, ElementsAre(false)) << "level " << number;
    }
}

TEST_F(WholeMatchTest, TheSameSeedAndOrdersGiveTheSameMatch) {
    const auto first = PlayAndTakeState(7);
    EXPECT_EQ(PlayAndTakeState(7), first);
    // Without this, a state that ignored the seed would pass the comparison above.
    EXPECT_NE(PlayAndTakeState(8), first);
}

}  // namespace
}  // namespace Tolvane
