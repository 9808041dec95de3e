/*
 * Checks which launch events are sent over a first launch and a restart, and that a stalled
 * analytics SDK does not block the game.
 */
#include <gmock/gmock.h>

#include "sdk/analytics/LocalAnalytics.hpp"
#include "support/GameTest.hpp"
#include "support/SentEvents.hpp"

namespace {

using LaunchAnalyticsTest = GameTest;
using testing::Contains;
using testing::HasSubstr;

TEST_F(LaunchAnalyticsTest, OnlyTheFirstLaunchReportsTheOpeningAndTheStartingCoins) {
    StartInTutorial();
    RestartGame();
    // The sent lines cover both launches, so one match means the restart added none.
    EXPECT_THAT(SentLines(), Contains(HasSubstr(R"("value":5000,"reason":"FTUE_soft_currency")")).Times(1));
    EXPECT_THAT(SentNames(kAttributionFile), Contains("first_open").Times(1));
    EXPECT_THAT(SentNames(kAttributionFile), Contains("conversion_app_open_2_times_in_d1"));
}

TEST_F(LaunchAnalyticsTest, AnAnalyticsSdkThatNeverStartsDoesNotHoldTheGameUp) {
    // Set before the launch, whose start-up would otherwise get its answer.
    rt::Global<sdk::LocalAnalytics>().conduct.check = sdk::LocalAnalytics::Reply::Stall;
    StartInTutorial();
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_THAT(SentNames(kAttributionFile), Contains("first_open"));
}

}  // namespace
