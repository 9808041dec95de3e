/*
 * Checks how analytics calls travel from a manager through its bridge into the log, and also the
 * format of log lines and the typing of local configuration values. A MultiAnalyticsManager passes
 * each call to its managers, and each of those completes events from its own pushed screens and
 * parameters. The log checks compare all of logLines, so one extra, missing or reordered line
 * fails a test.
 */
#include <gmock/gmock.h>

#include "framework/analytics/EngineAnalyticsManager.hpp"
#include "framework/analytics/LogManager.hpp"
#include "framework/analytics/MultiAnalyticsManager.hpp"
#include "framework/analytics/RemoteConfigManager.hpp"
#include "support/RuntimeTest.hpp"

namespace Kolbrin {
namespace {

using testing::ElementsAre;
using AnalyticsCoreTest = RuntimeTest;

/// Logs as the engine's bridge does, but starts only when told.
class SlowBridge final : public IAnalyticsBridge {
public:
    explicit SlowBridge(rt::Task<bool> answer) : answer_(std::move(answer)) {}

    // Returns the task given by the test, which thereby decides when the bridge starts and with
    // what answer.
    rt::Task<bool> Initialize() override { return answer_; }
    void LogScreen(const std::optional<std::string>& name) override { log_.LogScreen(name); }
    void LogEvent(const std::string& name, const Parameters& values) override { log_.LogEvent(name, values); }
    void LogAdRevenue(const AdRevenue& paid, const Parameters& values) override { log_.LogAdRevenue(paid, values); }
    void LogIapRevenue(const std::string& name, const std::string& package, double usd) override {
        log_.LogIapRevenue(name, package, usd);
    }

private:
    rt::Task<bool> answer_;
    EngineAnalyticsBridge log_;
};

TEST_F(AnalyticsCoreTest, CallsWaitForALateBridgeAndAreDroppedByOneThatFails) {
    const rt::TaskSource<bool> late;
    // The first bridge answers when the test says so, the second has already answered false. A
    // single set of lines at the end shows that the second one's calls were dropped.
    MultiAnalyticsManager analytics(
        {std::make_shared<BaseAnalyticsManager>(std::make_unique<SlowBridge>(late.GetTask())),
         std::make_shared<BaseAnalyticsManager>(std::make_unique<SlowBridge>(rt::CompletedTask(false)))});
    const rt::Task<> started = analytics.Initialize(1);

    analytics.PushScreen("shop");
    analytics.PushParameter("tier", 1);
    analytics.PushParameter("paid", false);
    // The event's own tier=2 wins over the pushed tier=1, while paid is filled in from the pushed
    // parameters.
    analytics.LogEvent("buy", {{"tier", 2}});
    EXPECT_TRUE(analytics.PopScreen());
    // The stack answers at once, even before a bridge has started. The pop that finds it empty
    // adds no screen line.
    EXPECT_FALSE(analytics.PopScreen());
    RunSeconds(1.1f);
    // Initialization stops waiting after its 1 second although the late bridge has not answered;
    // the calls stay queued.
    EXPECT_TRUE(started.IsDone());
    EXPECT_THAT(logLines, ElementsAre());

    late.SetResult(true);
    // No frame runs after SetResult, so the queue is replayed inside that call, in the order the
    // calls were made.
    EXPECT_THAT(logLines, ElementsAre("screen=shop", "[buy] [tier=2] [paid=false] [screen=shop]", "screen="));
}

// The fan-out hands its managers one dictionary, so what the first adds reaches the second as well.
TEST_F(AnalyticsCoreTest, AFanOutPassesOneEventOnAsEachManagerCompletedIt) {
    auto first = std::make_shared<BaseAnalyticsManager>(std::make_unique<EngineAnalyticsBridge>());
    auto second = std::make_shared<BaseAnalyticsManager>(std::make_unique<EngineAnalyticsBridge>());
    MultiAnalyticsManager analytics({first, second});
    analytics.Initialize(1);
    first->PushScreen("shop");
    first->PushParameter("tier", 1);
    second->PushParameter("tier", 2);
    second->PushParameter("paid", true);
    // Drops the line that PushScreen has already logged.
    logLines.clear();

    // The first manager adds tier=1 and the screen. The second finds tier present, keeps 1 instead
    // of its own 2, and adds only paid.
    analytics.LogEvent("buy", {{"gems", 5}});
    EXPECT_THAT(logLines, ElementsAre("[buy] [gems=5] [tier=1] [screen=shop]",
                                      "[buy] [gems=5] [tier=1] [screen=shop] [paid=true]"));
}

TEST_F(AnalyticsCoreTest, ALogLineNamesItsPlace) {
    EngineLogManager log;
    // A message logged before Initialize must not get lost. The folders are cut from the path, and
    // an empty message, as below, also drops its colon.
    log.Log("first", "Load", "a/b/Ad.cpp", 43);
    log.Initialize(0);
    log.Log("", "Show", "Ad.cpp", 50);
    EXPECT_THAT(logLines, ElementsAre("Ad.cpp:43: Load: first", "Ad.cpp:50: Show"));
}

TEST_F(AnalyticsCoreTest, LocalConfigurationWidensNumbersAndRefusesOtherTypes) {
    const auto config = LocalRemoteConfigManager::Builder{{{"count", 3}, {"share", 0.5f}}}.Build();
    EXPECT_EQ(config->GetLong("count"), 3);
    // 0.5 is exact as a float, so the widened value can be compared for equality.
    EXPECT_EQ(config->GetDouble("share"), 0.5);
    // A wrong type and an absent key fail with different exceptions; neither falls back to a
    // default.
    EXPECT_THROW(config->GetString("count"), std::invalid_argument);
    EXPECT_THROW(config->GetBool("absent"), std::out_of_range);
}

}  // namespace
}  // namespace Kolbrin
