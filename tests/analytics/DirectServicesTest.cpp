/*
 * Runs the attribution, analytics and logging services directly, without the tracking module in
 * front of them. The tests compare what is called before and after `Initialize` with what the
 * local SDK logs hold. Starting analytics takes some frames, so tests that need it started run two
 * before looking at the result.
 */
#include <gmock/gmock.h>

#include "analytics/services/AnalyticsSdkManager.hpp"
#include "analytics/services/AttributionManager.hpp"
#include "analytics/services/FunctionLogger.hpp"
#include "sdk/analytics/LocalAnalytics.hpp"
#include "support/RuntimeTest.hpp"
#include "support/SentEvents.hpp"

namespace {

using namespace Tolvane;
using testing::ElementsAre;
using DirectServicesTest = RuntimeTest;

TEST_F(DirectServicesTest, AttributionTakesOnlyListedConversions) {
    AttributionManager attribution;
    attribution.TrackConversion("first_open");
    attribution.Initialize();
    attribution.TrackConversion("conversion_scene_game");
    attribution.TrackConversion("retention_D3");
    attribution.TrackEvent("played", {{"level", 4}}, false);
    // Neither "first_open" nor "conversion_scene_game" arrives. Attribution writes the level as
    // the text "4", whereas analytics keeps it a number.
    EXPECT_THAT(SentLines(kAttributionFile), ElementsAre("retention_D3 {}", R"(played {"level":"4"})"));
}

TEST_F(DirectServicesTest, AnalyticsDropEventsButNotConversionsBeforeTheStart) {
    AnalyticsAppManager app;
    AnalyticsSdkManager analytics(app);
    const rt::Task<bool> started = analytics.Initialize();
    // The start is still pending here: this event is lost, while the conversion after it is held
    // and sent once the start is done.
    analytics.TrackEvent("early", {}, false);
    analytics.TrackConversion("first_open");
    RunFrames(2);
    EXPECT_TRUE(started.GetResult());
    analytics.TrackEvent("played", {{"level", 4}, {"result", "won"}}, false);
    EXPECT_THAT(SentLines(), ElementsAre("first_open {}", R"(played {"level":4,"result":"won"})"));
}

TEST_F(DirectServicesTest, LoggersFanOutAndAFailedStartSilencesOnlyTheCrashReport) {
    using Reply = sdk::LocalAnalytics::Reply;
    // The failing start comes first, so the single event counted after the loop can only stem from
    // the successful one.
    for (const Reply reply : {Reply::Fail, Reply::Succeed}) {
        rt::Global<sdk::LocalAnalytics>().conduct.check = reply;
        AnalyticsAppManager app;
        CrashReportFunctionLogger crashReport(app);
        DefaultFunctionLogger plain;
        MultiFunctionLogger both({crashReport, plain});
        const rt::Task<bool> started = both.Initialize();
        RunFrames(2);
        EXPECT_EQ(started.GetResult(), reply == Reply::Succeed);

        both.Log("opened", "Show", "menus/Shop.cpp", 12);
        // The plain logger writes in both rounds, whatever became of the start, and cuts the
        // folder off the path.
        EXPECT_EQ(logLines.back(), "Shop.cpp:12: Show: opened");
    }
    ASSERT_EQ(SentEvents().size(), 1);
    EXPECT_EQ(SentEvents()[0]["crash_report"].AsString(), "Shop.cpp:12: Show: opened");
}

}  // namespace
