/*
 * Checks the exact events that gameplay and shop calls produce, down to the order of their
 * parameters. Calls go through the controller, the tracking module or the match statistics, and
 * the results are read from the local analytics log. The screen stack is shared state: its top is
 * added to later events as "screen".
 */
#include <gmock/gmock.h>

#include "analytics/SceneMarkers.hpp"
#include "analytics/events/AnalyticsController.hpp"
#include "analytics/tracking/GameplayStatistical.hpp"
#include "analytics/tracking/Module.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/FoundationTest.hpp"
#include "support/SentEvents.hpp"

namespace {

using namespace Tolvane;
using testing::ElementsAre;

class EventsTest : public FoundationTest {
protected:
    // Lets the start of analytics finish, as events tracked before it are dropped.
    EventsTest() { RunFrames(2); }

    const AnalyticsController& controller = AnalyticsController::GetInstance();
};

TEST_F(EventsTest, ADealCarriesOneIdTheLevelAndTheScreenButNeverReachesAttribution) {
    // Finishing level 6 makes 7 the current level, which is the one reported below.
    Resolve<LevelStoreManager>().FinishLevel(6);
    Module::Tracking().ScreenPush("shop");
    controller.TrackEventGemsBuyCoins("dialog_shop_coins", "coins_pack_2", 30, 9000);

    // The id is the clock's time in milliseconds. No frame runs after the deal, so the clock still
    // shows the same value, and both events must carry it.
    const std::string id = std::to_string(rt::GetClock().UtcMilliseconds());
    EXPECT_THAT(SentLines(),
                ElementsAre(R"(screen_shown {"screen_name":"shop"})",
                            R"(track_iap {"id":")" + id +
                                R"(","category":"dialog_shop_coins","result":"iap_buy_done","sink_type":"sink_gem",)"
                                R"("source_type":"","product_id":"coins_pack_2","value":30,)"
                                R"("reason":"buy_soft_currency_pack_2","screen":"shop"})",
                            R"(track_soft_currency {"category":"dialog_shop_coins","level":7,"id":")" + id +
                                R"(","sink_type":"sink_gem","source_type":"source_coin","value":9000,)"
                                R"("reason":"buy_soft_currency_pack_2","screen":"shop"})"));
    EXPECT_TRUE(SentEvents(kAttributionFile).empty());
}

TEST_F(EventsTest, PurchasesDeriveTheirReasons) {
    const std::vector<std::string> boosters{"healer", "griffon"};
    const std::vector amounts{2, 5};
    // The number at the end of the product becomes the end of the reason. Without one, the reason
    // stops after the underscore, which is why a blank precedes the value in the expected text.
    // Each purchase sends two events, with values 1 and 100.
    controller.TrackEventMoneyBuyGems("shop", "com.kolbrin.tolvane4.gems", 100);
    controller.TrackEventMoneyBuyGems("shop", "com.kolbrin.tolvane4.gems3", 100);
    controller.TrackEventBuyBundle("shop", "com.kolbrin.tolvane4.bundle_pack_2", boosters, amounts);

    std::vector<std::string> sent;
    for (const rt::Json& event : SentEvents()) {
        const rt::Json& parameters = event["parameters"];
        // Events for single boosters have no reason, so their booster name stands in for it.
        sent.push_back(parameters.Get("reason", parameters.Get("booster_name", "")) + " " +
                       parameters["value"].ToText());
    }
    EXPECT_THAT(sent,
                ElementsAre("buy_hard_currency_pack_ 1", "buy_hard_currency_pack_ 100", "buy_hard_currency_pack_3 1",
                            "buy_hard_currency_pack_3 100", "buy_second_booster_pack 0", "healer 2", "griffon 5"));

    // An unknown product gives an empty reason and a log line, whereas an unknown booster pack
    // comes back unchanged.
    EXPECT_EQ(AnalyticsController::GetReason("no_such_product"), "");
    EXPECT_TRUE(WasLogged("no_such_product"));
    EXPECT_EQ(AnalyticsController::GetBoosterReason("pack_9"), "pack_9");
}

TEST_F(EventsTest, AClickIsTraced) {
    controller.TrackEventClick("scene_menu", "Play Button");
    // The line number is left open, so edits to the controller do not break the test.
    EXPECT_THAT(logLines.back(), testing::MatchesRegex(R"(AnalyticsController\.cpp:[0-9]+: TrackEventClick)"));
    EXPECT_THAT(SentLines(), ElementsAre(R"(track_click {"category":"scene_menu","button_name":"Play Button"})"));
}

TEST_F(EventsTest, UpgradeNamesFollowTheVariant) {
    using ConvertTotName::ConvertToUpgradeName;
    EXPECT_EQ(ConvertToUpgradeName(EntityType::kSword, 2), "buy_speed_sword");
    EXPECT_THROW(ConvertToUpgradeName(EntityType::kCatapult, 0), std::out_of_range);
    // The same unit and index now name another upgrade, because the variant selects the table. A
    // unit without upgrades, or an index past its last one, throws in either variant.
    Record::SetRoman(true);
    EXPECT_EQ(ConvertToUpgradeName(EntityType::kSword, 2), "sword_shield");
    EXPECT_THROW(ConvertToUpgradeName(EntityType::kGiant, 0), std::out_of_range);
    EXPECT_THROW(ConvertToUpgradeName(EntityType::kArcher, 2), std::out_of_range);
}

TEST_F(EventsTest, AMatchReportsItsOwnUnitsByTypeAndOrigin) {
    GameplayStatistical::Create();
    GameplayStatistical::OnSpawn(EntityType::kGiant, "class_recruited");

    // A new match discards the counts of the one before, so the giant must not show up in the
    // report.
    GameplayStatistical::Create();
    for (const char* origin : {"class_recruited", "class_reinforced", "class_recruited"}) {
        GameplayStatistical::OnSpawn(EntityType::kSword, origin);
    }
    GameplayStatistical::Instance()->OnGameOver("scene_playing", "play_fail");
    // The match has ended and there is no instance any more. The spawn must then be ignored,
    // neither counted nor a crash.
    GameplayStatistical::OnSpawn(EntityType::kSword, "class_recruited");

    const std::string start =
        R"(track_play {"level":1,"result":"play_fail","class_name":"sword","empire_name":"base",)";
    // The three swords are grouped by origin: two recruited and one reinforced, with one event for
    // each group.
    EXPECT_THAT(SentLines(), ElementsAre(start + R"("class_result":"class_recruited","value":2})",
                                         start + R"("class_result":"class_reinforced","value":1})"));
    EXPECT_EQ(GameplayStatistical::Instance(), nullptr);
}

TEST_F(EventsTest, AnEndingSceneTakesOneScreenOffTheStack) {
    Module::Tracking().ScreenPush("menu");
    Module::Tracking().ScreenPush("shop");
    // Destroying the node ends the marker's scene, which removes "shop" from the top and leaves
    // "menu" as the screen of the next click.
    rt::SceneRoot().AddChild("Menu").Add<SceneMainMenu>().GetNode().Destroy();
    RunFrames();
    controller.TrackEventClick("scene_menu", "Play Button");
    EXPECT_THAT(SentLines().back(), testing::HasSubstr(R"("screen":"menu")"));
}

using SceneMarkerTest = RuntimeTest;

// Uses the plain runtime fixture, where tracking has not been started. The marker has to cope with
// that as it is destroyed, without raising a fault.
TEST_F(SceneMarkerTest, ASceneThatEndsBeforeTrackingHasStartedTakesNothingOff) {
    rt::SceneRoot().AddChild("Launcher").Add<SceneLauncher>().GetNode().Destroy();
    RunFrames();
    EXPECT_TRUE(rt::TakeFaults().empty());
}

}  // namespace
