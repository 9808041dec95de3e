/*
 * Runs the analytics and the attribution manager side by side and compares what each writes to its
 * event file. The fixture holds both through the same interface, so a loop can make identical
 * calls on them, and the separate expectations then show where their output differs. Further tests
 * cover late or failed startup, the key that attribution needs, and the size limit of the event
 * files.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/analytics/AnalyticsSdkBridge.hpp"
#include "framework/analytics/AttributionBridge.hpp"
#include "runtime/core/Assets.hpp"
#include "sdk/analytics/LocalAnalytics.hpp"
#include "support/RuntimeTest.hpp"
#include "support/SentEvents.hpp"

namespace {

using namespace Kolbrin;
using Reply = sdk::LocalAnalytics::Reply;
using testing::ElementsAre;

class SdkBridgesTest : public RuntimeTest {
protected:
    // Initializes whatever managers the fields hold at that moment, so a test that replaces one
    // must do so first.
    void Start() {
        analytics->Initialize(2);
        attribution->Initialize(2);
        RunFrames(2);
    }

    std::shared_ptr<IAnalyticsManager> analytics = AnalyticsSdkManager::Builder{}.Build();
    std::shared_ptr<IAnalyticsManager> attribution = AttributionManager::Builder{.DevKey = "SecretKey"}.Build();
};

TEST_F(SdkBridgesTest, ConvertsValuesForEachSdkAndKeepsTheirOrder) {
    Start();
    // The names are out of alphabetical order to show that nothing sorts them, and 1 << 40 is too
    // large for 32 bits.
    const Parameters parameters{{"z", true}, {"a", std::int64_t{1} << 40}, {"m", 0.5f}, {"text", "7"}};
    for (const auto& manager : {analytics, attribution}) {
        manager->PushScreen("shop");
        manager->LogEvent("bought", parameters);
        manager->PopScreen();
        // A parameter without a value throws before anything is written: neither file below
        // contains this event.
        EXPECT_THROW(manager->LogEvent("broken", {{"nothing", {}}}), std::out_of_range);
    }
    // Analytics keeps numbers as numbers, turns true into 1, and reports the popped screen as an
    // event without parameters.
    EXPECT_THAT(SentLines(), ElementsAre(R"(screen_shown {"screen_name":"shop"})",
                                         R"(bought {"z":1,"a":1099511627776,"m":0.5,"text":"7","screen":"shop"})",
                                         "screen_shown {}"));
    // Attribution gets every value as a string, and no screen events at all.
    EXPECT_THAT(SentLines(kAttributionFile),
                ElementsAre(R"(bought {"z":"1","a":"1099511627776","m":"0.5","text":"7","screen":"shop"})"));
}

TEST_F(SdkBridgesTest, ReportsRevenues) {
    Start();
    for (const auto& manager : {analytics, attribution}) {
        // The ad unit passed with the revenue must win over a pushed parameter of the same name.
        manager->PushParameter("ad_unit", "not this one");
        manager->LogAdRevenue({AdNetwork::MobileAds, "net", 0.25, "USD", AdFormat::Banner, "top"});
        manager->LogAdRevenue({AdNetwork::Partner3, "net", 0.5, "USD", AdFormat::AppOpen, "open"});
        manager->LogIapRevenue("paid", "gems", 1.99);
    }
    // Only the second ad appears here: revenue from MobileAds and the purchase are left out of
    // this file, while attribution reports all three.
    EXPECT_THAT(SentLines(), ElementsAre(R"(ad_impression {"ad_platform":"Others","ad_source":"net","ad_unit":"open",)"
                                         R"("ad_format":"App Open","value":0.5,"currency":"USD"})"));
    EXPECT_THAT(SentLines(kAttributionFile),
                ElementsAre(R"(ad_revenue {"ad_type":"Banner","ad_unit":"top"})",
                            R"(ad_revenue {"ad_type":"App Open","ad_unit":"open"})",
                            R"(paid {"attr_currency":"USD","attr_revenue":"1.99","attr_quantity":"1",)"
                            R"("attr_content_type":"iap_product","attr_content_id":"gems"})"));
    // The mediation number is a field beside the parameters, so the lines compared above do not
    // show it.
    EXPECT_EQ(SentEvents(kAttributionFile).at(0)["mediation"].AsInt(), 1);
    EXPECT_EQ(SentEvents(kAttributionFile).at(1)["mediation"].AsInt(), 12);
}

TEST_F(SdkBridgesTest, EventsWaitForALateCheckAndAreLostWithAFailedOne) {
    for (const Reply reply : {Reply::Fail, Reply::Throw, Reply::Stall, Reply::Succeed}) {
        // Each reply gets a fresh runtime, so that events of an earlier round are not counted. The
        // conduct has to be set after the restart, which renews the globals, and before Initialize
        // starts the check.
        RestartRuntime();
        rt::Global<sdk::LocalAnalytics>().conduct = {.check = reply, .latency = 3};
        const auto manager = AnalyticsSdkManager::Builder{}.Build();
        const rt::Task<> started = manager->Initialize(2);
        manager->LogEvent("early");
        RunSeconds(2.5f);
        // At 2.5 seconds the wait of 2 has run out but the answer, due at 3, is not in.
        // Initialization counts as succeeded all the same, and the event is still held.
        EXPECT_EQ(started.GetStatus(), rt::TaskStatus::Succeeded);
        EXPECT_TRUE(SentNames().empty());
        RunSeconds(1);
        // By 3.5 seconds the answer has come, except for a stalled check. Only success releases
        // the held event.
        EXPECT_EQ(SentNames().size(), reply == Reply::Succeed ? 1 : 0);
    }
}

TEST_F(SdkBridgesTest, AttributionNeedsAKeyAndNeverWritesItDown) {
    // A missing key is refused in Build, before there is a manager to initialize.
    EXPECT_THAT([] { AttributionManager::Builder{}.Build(); },
                testing::ThrowsMessage<std::invalid_argument>("DevKey is null"));

    attribution = AttributionManager::Builder{.DevKey = "SecretKey", .IsDebug = true}.Build();
    Start();
    attribution->LogEvent("opened");
    // Shows that the log did receive output, without which the search for the key would prove
    // nothing.
    EXPECT_TRUE(WasLogged("opened"));
    EXPECT_FALSE(WasLogged("SecretKey"));
    EXPECT_EQ(rt::ReadFile(options.dataFolder + "/" + kAttributionFile).find("SecretKey"), std::string::npos);
}

TEST_F(SdkBridgesTest, EventFilesStayBounded) {
    sdk::EventFile file("events.jsonl");
    // Forty records of a little over 50,000 bytes come to about two million bytes.
    for (int index = 0; index < 40; ++index) {
        file.Append(rt::Json::Object({{"index", index}, {"filler", std::string(50'000, 'x')}}));
    }
    EXPECT_LE(std::filesystem::file_size(file.GetPath()), sdk::EventFile::kLimit);
    // file_size throws if the file does not exist, so this line also proves that a rollover took
    // place.
    EXPECT_LE(std::filesystem::file_size(file.GetPath() + ".old"), sdk::EventFile::kLimit);
    // Whatever older records are given up, the newest must be in the current file.
    EXPECT_EQ(SentEvents("events.jsonl").back()["index"].AsInt(), 39);
}

}  // namespace
