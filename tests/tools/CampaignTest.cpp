#include <gmock/gmock.h>

#include <numeric>
#include <utility>
#include <vector>

#include "campaign/Workers.hpp"
#include "runtime/core/Log.hpp"

namespace campaign {
namespace {

using Tolvane::LevelMode;

constexpr unsigned kJobs = 4;

std::vector<MatchResult> Play(const std::vector<MatchPlan>& plans) {
    rt::log::SetLevel(rt::log::Level::Error);
    std::vector<MatchResult> results;
    PlayMatches(plans, kJobs, [&results](const MatchPlan&, const MatchResult& result) { results.push_back(result); });
    return results;
}

// Whatever the player does, a match of each mode comes to an end, and nobody on the field misbehaves on the way.
TEST(Campaign, EveryPlayerBringsEveryModeToAnEnd) {
    struct Case {
        int level;
        LevelMode mode;
    };
    const std::vector<Case> cases{{5, LevelMode::kDual}, {7, LevelMode::kDefense}, {30, LevelMode::kBoss}};
    std::vector<MatchPlan> plans;
    for (const Style style : {Style::kIdle, Style::kRush, Style::kSteady}) {
        for (const Case& one : cases) plans.push_back({.level = one.level, .seed = 3, .style = style});
    }

    const std::vector<MatchResult> results = Play(plans);
    ASSERT_EQ(results.size(), plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        SCOPED_TRACE(testing::Message() << rt::EnumName(plans[i].style) << " on level " << plans[i].level);
        const MatchResult& result = results[i];
        EXPECT_EQ(result.mode, cases[i % cases.size()].mode);
        EXPECT_NE(result.outcome, Outcome::kUnfinished);
        EXPECT_EQ(result.complaint, "");
        // A player who does nothing cannot hold out against a real army, and has nobody to lose.
        if (plans[i].style == Style::kIdle) {
            EXPECT_EQ(result.outcome, Outcome::kLoss);
            EXPECT_EQ(result.figures.ownStatue, 0);
            EXPECT_EQ(result.figures.unitsLost, 0);
        }
        // Whoever attacks loses soldiers (on a defense level the towers may hold the waves without a loss), and only
        // the statue's income comes in without miners.
        if (plans[i].style == Style::kSteady) {
            if (result.mode != LevelMode::kDefense) EXPECT_GT(result.figures.unitsLost, 0);
            EXPECT_GT(result.figures.goldEarned, results[i - 2 * cases.size()].figures.goldEarned);
        }
        if (result.outcome == Outcome::kWin) EXPECT_GT(result.figures.ownStatue, 0);
    }
}

// In these matches a swordsman is thrown again in mid-air, over a fight by the far mines: at the top of his flight his
// y, which is his height as well, lies beyond the far verge while the lane that he comes down on does not.
TEST(Campaign, AThrownSoldierIsWatchedOverTheLaneHeLandsOn) {
    std::vector<MatchPlan> plans;
    for (const auto [level, seed] : {std::pair{9, 6}, {38, 2}, {105, 8}, {112, 10}}) {
        plans.push_back({.level = level, .seed = static_cast<std::uint64_t>(seed), .style = Style::kRush});
    }
    for (const MatchResult& result : Play(plans)) {
        EXPECT_NE(result.outcome, Outcome::kUnfinished);
        EXPECT_EQ(result.complaint, "");
    }
}

// The soldiers lost are the deaths of every kind, a wizard's minions among them, each under the foe who felled him.
TEST(Campaign, EveryDeathIsCountedUnderItsKind) {
    const std::vector<MatchResult> results = Play({{.level = 24, .seed = 1}});
    ASSERT_EQ(results.size(), 1u);
    const auto& player = results[0].lives.sides[0];
    int died = 0;
    int killedByGiants = 0;
    for (const KindLives& kind : player) {
        died += kind.died;
        // Each death has one last blow, and it is counted under the foe who dealt it.
        EXPECT_EQ(std::accumulate(kind.killers.begin(), kind.killers.end(), 0), kind.died);
        killedByGiants += kind.killers.at(static_cast<std::size_t>(Killer::kGiant));
    }
    // The level's waves are led by giants.
    EXPECT_GT(killedByGiants, 0);
    EXPECT_EQ(died, results[0].figures.unitsLost);
    const KindLives& minions = player.at(static_cast<std::size_t>(Tolvane::EntityType::kMinion));
    EXPECT_GT(minions.died, 0);
    EXPECT_LE(minions.died, minions.units);
}

TEST(Campaign, ASeedPlaysTheSameMatchAgainAndAnotherSeedDoesNot) {
    const MatchPlan first{.level = 12, .seed = 4};
    MatchPlan other = first;
    other.seed = 5;

    const std::vector<MatchResult> results = Play({first, first, other});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_NE(results[0].fingerprint, results[2].fingerprint);
}

// Every second of a soldier's life is counted once, under what he was doing, and his own blows are his.
TEST(Campaign, TheLivesOfEachKindAddUp) {
    const std::vector<MatchResult> results = Play({{.level = 12, .seed = 4}});
    ASSERT_EQ(results.size(), 1u);
    const auto sword = static_cast<std::size_t>(Tolvane::EntityType::kSword);
    for (const auto& side : results[0].lives.sides) {
        const KindLives& swordsmen = side.at(sword);
        ASSERT_GT(swordsmen.units, 0);
        const float counted =
            swordsmen.walking + swordsmen.approaching + swordsmen.fighting + swordsmen.thrown + swordsmen.standing;
        // A life is counted from the frame after the soldier took the field.
        EXPECT_NEAR(counted, swordsmen.lived, 0.02f * static_cast<float>(swordsmen.units));
        EXPECT_GT(swordsmen.fighting, 0);
        EXPECT_GT(swordsmen.blows, 0);
        EXPECT_GT(swordsmen.damage, 20.0f * static_cast<float>(swordsmen.blows));
        EXPECT_EQ(swordsmen.gold, 150.0f * static_cast<float>(swordsmen.units));
    }
    // Each side is under one order or another all through the match.
    for (const auto& orders : results[0].lives.orders) {
        EXPECT_NEAR(orders[0] + orders[1] + orders[2], results[0].seconds, 0.02f);
    }
}

// A skill held at a level is the player's whatever its coins would have bought: ten levels of the statue's health
// change the match, and a match with the skill at the level the player would have bought anyway does not.
TEST(Campaign, AHeldSkillReplacesWhatThePlayerWouldHaveBought) {
    const MatchPlan bought{.level = 2, .seed = 4};
    MatchPlan none = bought;
    none.skills = {{.card = Tolvane::EntityType::kStatue, .skill = 0, .level = 0}};
    MatchPlan high = bought;
    high.skills = {{.card = Tolvane::EntityType::kStatue, .skill = 0, .level = 10}};

    const std::vector<MatchResult> results = Play({bought, none, high});
    ASSERT_EQ(results.size(), 3u);
    // On level 2 the player has not yet earned enough for a statue upgrade.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_NE(results[0].fingerprint, results[2].fingerprint);
}

}  // namespace
}  // namespace campaign
