/*
 * Checks which conversion names reach the two local SDK logs, and when. The tests drive a fake
 * clock and restart the services to stand for new launches, with the saved preferences carried
 * over. Names are read back from the logs, mostly through `TakeConversions`, which returns only
 * what has been added since its last call.
 */
#include <gmock/gmock.h>

#include "analytics/services/MultiAnalyticsManager.hpp"
#include "analytics/tracking/ConversionApplicationOpen.hpp"
#include "analytics/tracking/ConversionTimeSpend.hpp"
#include "analytics/tracking/Module.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "support/FoundationTest.hpp"
#include "support/SentEvents.hpp"

namespace {

using namespace Tolvane;
using testing::ElementsAre;
using testing::IsEmpty;

class ConversionsTest : public FoundationTest {
protected:
    /// The conversions that arrived since the last call.
    std::vector<std::string> TakeConversions() {
        const std::vector<std::string> all = SentNames(kAttributionFile);
        // `exchange` stores the new total and gives back the old one, which is where the fresh
        // names begin: with 2 taken and 3 in the log, only the third is returned.
        return {all.begin() + std::exchange(taken_, std::ssize(all)), all.end()};
    }

    // Moves the wall clock before the restart, so that the launch falls on the later day. The days
    // add up from call to call.
    std::vector<std::string> LaunchAfterDays(int days) {
        rt::GetClock().SkipWallClock(days * 86400.0);
        RestartServices();
        ConversionApplicationOpen().Initialize();
        return TakeConversions();
    }

private:
    std::ptrdiff_t taken_ = 0;
};

TEST_F(ConversionsTest, ANameReachesBothSdksOncePerInstallation) {
    // A repeated name and two blank ones go in, and only one name is kept. It is in the
    // preferences before any frame has run.
    for (const char* name : {"milestone", "milestone", "  ", ""}) Module::Tracking().TrackConversion(name);
    EXPECT_EQ(rt::Preferences::Plain().GetString(MultiAnalyticsManager::KeyTrackedEvent), R"(["milestone"])");
    RunFrames(2);

    // The saved list outlives the restart, so the second "milestone" is not sent again.
    // "Milestone" differs in case and counts as another name.
    RestartServices();
    Module::Tracking().TrackConversion("milestone");
    Module::Tracking().TrackConversion("Milestone");
    RunFrames(2);
    EXPECT_THAT(SentNames(), ElementsAre("milestone", "Milestone"));
    EXPECT_EQ(SentNames(kAttributionFile), SentNames());
}

// The days since the first launch run 0, 0, 1, 1, 2, 3, 3, 5, 10 and 40. The launch on day 2 is
// the fifth in all, hence the conversion for five within three days. A second launch on day 3
// sends nothing, and neither does day 40.
TEST_F(ConversionsTest, LaunchesCountByRealDays) {
    EXPECT_THAT(LaunchAfterDays(0), ElementsAre("first_open"));
    const rt::DateTime firstDay = Module::User().GetFirstDate();
    EXPECT_THAT(LaunchAfterDays(0), ElementsAre("conversion_app_open_2_times_in_d1"));
    EXPECT_THAT(LaunchAfterDays(1), ElementsAre("retention_D1"));
    EXPECT_THAT(LaunchAfterDays(0), ElementsAre("conversion_app_open_2_times_in_d2"));
    EXPECT_THAT(LaunchAfterDays(1), ElementsAre("conversion_app_open_5_times_in_first_d3"));
    EXPECT_THAT(LaunchAfterDays(1), ElementsAre("retention_D3"));
    EXPECT_THAT(LaunchAfterDays(0), IsEmpty());
    EXPECT_THAT(LaunchAfterDays(2), ElementsAre("retention_D5"));
    EXPECT_THAT(LaunchAfterDays(5), ElementsAre("retention_D10"));
    EXPECT_THAT(LaunchAfterDays(30), IsEmpty());
    EXPECT_EQ(Module::User().GetFirstDate(), firstDay);
}

TEST_F(ConversionsTest, UnreadableRecordsCountAsAbsent) {
    for (const char* key :
         {"AdsMetadata", "UserMetadata", "ApplicationOpenMetadata", "MultiAnalyticsManager_tracked"}) {
        // JSON that breaks off in the middle of an array, under each key that the services read
        // back.
        rt::Preferences::Plain().SetString(key, R"({"WatchCount": [)");
    }
    EXPECT_THAT(LaunchAfterDays(0), ElementsAre("first_open"));
    EXPECT_TRUE(WasLogged("unreadable part of the save starts afresh: UserMetadata"));
    EXPECT_EQ(Module::Record().GetAds().WatchCount, 0);
    EXPECT_EQ(rt::Preferences::Plain().GetString("MultiAnalyticsManager_tracked"), R"(["first_open"])");
}

TEST_F(ConversionsTest, CountersAreSavedAndOnlySomeCountsAreMilestones) {
    // The counter goes from 1 to 6, and only 2, 3 and 5 send a conversion. Restarting in each
    // round makes the count come from the save and not from memory. The gems counter is never
    // raised, so its calls add nothing.
    for (int purchase = 0; purchase < 6; ++purchase) {
        RestartServices();
        Module::User().SetPurchaseBoosterByAdsCount(Module::User().GetPurchaseBoosterByAdsCount() + 1);
        Module::Tracking().TrackConversionPurchaseBoosterByAdNTimes();
        Module::Tracking().TrackConversionPurchaseBoosterByGemsNTimes();
    }
    EXPECT_THAT(TakeConversions(),
                ElementsAre("conversion_buy_booster_by_ad_2_times", "conversion_buy_booster_by_ad_3_times",
                            "conversion_buy_booster_by_ad_5_times"));
}

TEST_F(ConversionsTest, PlayTimeRunsOnThroughPausesAndScenes) {
    auto& timeSpend = rt::SceneRoot().AddChild("TimeSpend").Add<ConversionTimeSpend>();
    timeSpend.TrackingTimes = {60, 120};
    timeSpend.Initialize();
    // Neither a time scale of 0 nor the change of scene below may stop the count.
    rt::GetClock().timeScale = 0;
    rt::RegisterScene("Next", [](rt::Node&) {});
    rt::LoadScene("Next");

    RunSeconds(59);
    EXPECT_THAT(TakeConversions(), IsEmpty());
    // 59 and 62 seconds make 121, which passes both marks, 60 and 120, in one run.
    RunSeconds(62);
    EXPECT_THAT(TakeConversions(), ElementsAre("conversion_1_min_time_spend", "conversion_2_min_time_spend"));
}

}  // namespace
