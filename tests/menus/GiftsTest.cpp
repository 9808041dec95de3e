/*
 * Covers two gift tracks: the hourly one, whose gifts open one after another with the passing of
 * time, and the star track, whose check points open by score and have a normal and a VIP row.
 * Tests prepare the services or the configuration first, open the dialog through the menu, and
 * then click, sit through ads or move the wall clock. Results are read from the dialog, the wallet
 * and the saved data, because a gift has to be paid and recorded even when its dialog is gone.
 * Skipping the clock is followed by running some time, in which the dialogs and the menu button
 * notice the change.
 */
#include <gmock/gmock.h>

#include "foundation/config/ConfigManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/rewards/VipDataManager.hpp"
#include "menus/MenuTest.hpp"
#include "menus/gifts/DialogHourlyReward.hpp"
#include "menus/gifts/DialogSubscriptionGift.hpp"
#include "menus/gifts/HourlyGiftRewardTab.hpp"
#include "monetisation/reminders/NotificationManager.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/os/Settings.hpp"
#include "sdk/notifications/LocalNotifications.hpp"

namespace Tolvane {
namespace {

using State = HourlyRewardSaveData::State;

class GiftsTest : public MenuTest {
protected:
    GiftsTest() { OpenQuietMenu(); }

    static HourlyDataManager& Hourly() { return Resolve<HourlyDataManager>(); }

    // Copies the whole document, changes one member and stores the result as the new default, so
    // the other members keep their values. Call it before opening the dialog that reads the
    // setting.
    static void SetConfig(std::string_view key, std::string_view member, const rt::Json& value) {
        auto& config = Resolve<ConfigManager>();
        config.SetDefaultString(key, rt::Json(config.GetDocument(key)).Set(member, value).Dump());
    }

    /// Claims gift `index` as the dialog does after its ad.
    static void ClaimInService(int index) {
        // The saved state is loaded before the claim and written after it, so a dialog opened
        // later starts from a track with this gift taken.
        Hourly().GetDataFromSaved();
        Hourly().Claim(index);
        Hourly().SaveCurrentSaveData();
    }

    const rt::Node& OpenHourly() {
        Menu().ShowHourlyGiftDialog();
        RunSeconds(0.5f);
        return Visible("DialogHourlyReward");
    }

    const rt::Node& OpenStarTrack() {
        Menu().ShowSubscriptionGiftDialog();
        RunSeconds(0.5f);
        return Visible("DialogSubscriptionGift");
    }

    /// Waits for the house ad, lets `meanwhile` act, and sits the ad out.
    void WatchAd(const std::function<void()>& meanwhile = {}) {
        // ASSERT_TRUE leaves the function it stands in, so this helper has to return void, and the
        // calling test carries on after a failure here.
        ASSERT_TRUE(RunUntil([] { return FindVisible("HouseAd", rt::PersistentRoot()) != nullptr; }));
        // Runs while the ad covers the screen, which lets a test destroy the dialog that asked for
        // the ad before the reward arrives.
        if (meanwhile) meanwhile();
        RunSeconds(5.5f);
        Click("Close", Visible("HouseAd", rt::PersistentRoot()));
        RunSeconds(2);
    }

    static void SkipClock(double seconds) { rt::GetClock().SkipWallClock(seconds); }
};

TEST(HourlyDrawTest, TheFirstRunningSumThatReachesTheRollWins) {
    const std::vector<RandomAmountInfo> infos{{100, 50}, {200, 50}};
    // The running sums are 50 and 100. A roll of 75 passes the first and is reached by the second,
    // so it draws 200; a roll of exactly 50 is already reached by the first and draws 100. At
    // 100.5 no sum reaches the roll, and the first entry is the fallback.
    for (const auto& [roll, amount] : {std::pair{75.0f, 200}, {50.0f, 100}, {0.0f, 100}, {100.5f, 100}}) {
        EXPECT_EQ(DialogHourlyReward::Draw(infos, roll).amount, amount) << roll;
    }
    EXPECT_THROW(DialogHourlyReward::Draw(std::vector<RandomAmountInfo>{}, 10), std::out_of_range);
}

TEST(HourlyDrawTest, CountdownsShowMinutesOnlyFromOneMinute) {
    // Fractions are cut off and not rounded, so 59.4 gives 59s. Seconds are not padded: 725 is 12
    // minutes and 5 seconds and reads 12:5s.
    for (const auto& [seconds, text] : {std::pair{0.0, "0s"}, {59.4, "59s"}, {61.0, "1:1s"}, {725.0, "12:5s"}}) {
        EXPECT_EQ(HourlyGiftRewardTab::FormatCountdown(rt::TimeSpan::FromSeconds(seconds)), text);
    }
    // A countdown to a moment that no clock reaches stops at the largest count of minutes.
    EXPECT_EQ(HourlyGiftRewardTab::FormatCountdown({std::numeric_limits<std::int64_t>::max()}), "2147483647:5s");
}

TEST_F(GiftsTest, AClockFarBehindTheLastRenewalRenewsTheTrackAndCountsDownAFullPeriod) {
    // About 2.2 billion seconds, more than a signed 32-bit integer can hold, so a countdown that
    // narrowed the difference too early would go wrong.
    constexpr double kSeventyYears = 70 * 365.25 * 86400;
    // The last renewal is stored 70 years ahead of the present, as if the clock had been set back
    // since. The track must start over with a full eight hours instead of waiting for that moment.
    Hourly().SetLastResetTimeKey((rt::DateTime::Now() + rt::TimeSpan::FromSeconds(kSeventyYears)).ToPackedText());
    const rt::Node& node = OpenHourly();
    EXPECT_EQ(node.Get<DialogHourlyReward>().remainTimeText->GetText(), "08:00:00");
    EXPECT_TRUE(FindVisible("Claim", Visible("Gift1", node)));
}

TEST_F(GiftsTest, AnHourlyAdThatOutlivesItsDialogPaysOnce) {
    const int coins = Wallet().GetCoins();
    const rt::Node& dialog = OpenHourly();
    Click("Claim", Visible("Gift1", dialog));
    // The dialog goes while the ad is showing, and its reference must not be used after this. The
    // reward has to come from code that outlives the dialog.
    WatchAd([&dialog] { const_cast<rt::Node&>(dialog).Destroy(); });

    EXPECT_EQ(Wallet().GetCoins(), coins + 500);
    EXPECT_EQ(Hourly().rewardSaveDatas.at(0).state, State::kClaimed);
    // Opening the dialog again shows that the claim was kept and did not just live in the
    // destroyed one.
    EXPECT_TRUE(FindVisible("Claimed", Visible("Gift1", OpenHourly())));
}

TEST_F(GiftsTest, EachClaimRemindsOfTheNextGiftAndTheLastOfNone) {
    SetConfig(ConfigKey::FunctionConfig, "hourly_gift_delay_minute", 30);
    // Collects the delivery times of the scheduled hourly reminders and leaves out those with
    // other ids.
    const auto hourlyReminders = [] {
        std::vector<rt::DateTime> times;
        for (const sdk::Notification& reminder : rt::FindInScenes<sdk::LocalNotifications>()->GetSchedule()) {
            if (reminder.id == NotificationManager::hourly_id) times.push_back(reminder.deliveryTime);
        }
        return times;
    };
    const rt::Node& dialog = OpenHourly();
    for (int gift = 1; gift <= 5; ++gift) {
        Click("Claim", Visible("Gift" + std::to_string(gift), dialog));
        WatchAd();
        Click("Ok", Visible("Received", dialog));
        const auto reminders = hourlyReminders();
        // Exactly one reminder may stand after each of the first four claims, so an older one must
        // not pile up beside the new one. After the fifth there is no next gift to announce.
        ASSERT_EQ(reminders.size(), gift < 5 ? 1u : 0u) << gift;
        if (gift < 5) EXPECT_NEAR((reminders[0] - rt::DateTime::Now()).TotalMinutes(), 30, 0.2);
        // One second more than the 30 minutes of delay, so the next gift is ready when the loop
        // comes round.
        SkipClock(1801);
        RunSeconds(1.5f);
    }
    EXPECT_FALSE(Hourly().HasReadyReward());
    EXPECT_EQ(Hourly().rewardSaveDatas.back().state, State::kClaimed);
}

TEST_F(GiftsTest, TheOpenDialogFollowsARenewalThatTheButtonMade) {
    // The dialog would renew an hour after the service does.
    SetConfig(ConfigKey::FunctionConfig, "hourly_gift_reset_hours", 9);
    ClaimInService(0);
    const rt::Node& dialog = OpenHourly();
    ASSERT_TRUE(FindVisible("Claimed", Visible("Gift1", dialog)));

    // Past the eight hours of the service but short of the nine that the dialog would wait. The
    // gift button in the menu behind it brings about the renewal, and the open dialog has to pick
    // that up.
    SkipClock(8 * 3600 + 1);
    RunSeconds(2.5f);
    EXPECT_TRUE(FindVisible("Claim", Visible("Gift1", dialog)));
    // A renewed track begins at its first gift, so the second one is not open yet.
    EXPECT_FALSE(FindVisible("Claim", Visible("Gift2", dialog)));
}

TEST_F(GiftsTest, ACountdownEndsInTheClaimButtonAndIsSaved) {
    SetConfig(ConfigKey::FunctionConfig, "hourly_gift_delay_minute", 5);
    ClaimInService(0);
    const rt::Node& gift = Visible("Gift2", OpenHourly());
    EXPECT_EQ(TextOf("Timer", gift), "5:0s");
    RunSeconds(2);
    EXPECT_EQ(TextOf("Timer", gift), "4:58s");

    // The countdown had 4:58 left, so 300 seconds take it past its end.
    SkipClock(300);
    RunSeconds(1.5f);
    EXPECT_TRUE(FindVisible("Claim", gift));
    EXPECT_FALSE(FindVisible("Timer", gift));
    // Reads the saved data back in, so the check below sees what was stored and not what was still
    // in memory.
    Hourly().GetDataFromSaved();
    EXPECT_EQ(Hourly().rewardSaveDatas.at(1).state, State::kReady);
}

TEST_F(GiftsTest, TheGiftButtonCallsOnlyWhileAGiftIsWaitingAlsoAfterAnotherTab) {
    SetConfig(ConfigKey::FunctionConfig, "hourly_gift_delay_minute", 5);
    const rt::Node& button = Visible("HourlyGift");
    RunSeconds(1.5f);
    ASSERT_TRUE(FindVisible("Reminder", button));

    ClaimInService(0);
    RunSeconds(1.5f);
    EXPECT_FALSE(FindVisible("Reminder", button));

    // Leaves the tab with the gift button and comes back while the countdown runs. The button must
    // go on checking afterwards, or the reminder would never appear.
    Menu().OnShopButtonClicked();
    RunSeconds(1);
    Menu().OnBattleButtonClicked();
    SkipClock(301);
    RunSeconds(1.5f);
    EXPECT_TRUE(FindVisible("Reminder", button));
}

TEST_F(GiftsTest, ATrackWithoutGiftsOffersNoneAndBreaksNothing) {
    // Sits under the persistent root, so it outlives the scene load below. It is registered after
    // Initialize has finished, and from then on stands in for the usual service.
    auto& empty = rt::PersistentRoot().AddChild("NoGifts").Add<HourlyDataManager>(std::vector<HourlyRewardInfo>{});
    ASSERT_TRUE(empty.Initialize().IsDone());
    ServiceLocator::Register(empty);
    empty.GetDataFromSaved();
    EXPECT_FALSE(empty.HasReadyReward());
    EXPECT_FALSE(MainMenu::CheckToShowHourlyGift());

    // The menu is loaded anew so that it is built with the empty track in place.
    rt::LoadScene(SceneNames::kMainMenu);
    RunSeconds(1.5f);
    EXPECT_FALSE(FindVisible("HourlyGift"));
    // Opened all the same, the dialog shows no gift, also once its track has renewed.
    const rt::Node& dialog = OpenHourly();
    SkipClock(9 * 3600);
    RunSeconds(1.5f);
    EXPECT_FALSE(FindVisible("Gift1", dialog));
    EXPECT_TRUE(empty.rewardSaveDatas.empty());
}

TEST_F(GiftsTest, StarsOpenTheCheckPointsTheyReachAndTheVipRowStaysLocked) {
    // A score of 100 reaches the first four check points, so indexes 0 to 3 are ready and the rest
    // are not.
    Resolve<VipDataManager>().SetScoreSave(100);
    const rt::Node& dialog = OpenStarTrack();
    const auto& tabs = dialog.Get<DialogSubscriptionGift>().normalGiftTabs;
    for (int index = 0; index < std::ssize(tabs); ++index) {
        EXPECT_EQ(tabs[index]->currentState, index < 4 ? State::kReady : State::kNotReady) << index;
    }
    for (const auto& tab : dialog.Get<DialogSubscriptionGift>().vipGiftTabs) {
        EXPECT_FALSE(tab->myButton->interactable);
    }
}

TEST_F(GiftsTest, AVipGiftTakenBeforeStaysTakenWhenTheSubscriptionIsBoughtAgain) {
    Resolve<VipDataManager>().SetScoreSave(60);
    // The VIP gift of the first check point is marked as taken and that of the second is not. The
    // score of 60 reaches these two but not the third.
    Resolve<VipDataManager>().SetGiftDataSave(
        R"([{"index":0,"isVip":false,"claimed":false},{"index":0,"isVip":true,"claimed":true},)"
        R"({"index":1,"isVip":false,"claimed":false},{"index":1,"isVip":true,"claimed":false}])");
    const auto& tabs = OpenStarTrack().Get<DialogSubscriptionGift>().vipGiftTabs;
    DialogSubscriptionGift::SetIsVip(true);
    // The subscription changes after the dialog has opened, so each tab is told to work out its
    // state again. The first stays claimed, the second becomes usable and the third stays locked
    // for want of stars.
    for (const auto& tab : tabs) tab->UpdateVipState();
    EXPECT_EQ(tabs[0]->currentState, State::kClaimed);
    EXPECT_FALSE(tabs[0]->myButton->interactable);
    EXPECT_TRUE(tabs[1]->myButton->interactable);
    EXPECT_FALSE(tabs[2]->myButton->interactable);
    DialogSubscriptionGift::SetIsVip(false);
}

TEST_F(GiftsTest, TheAvailableGiftQueryFindsAWaitingGiftAndAVipOneOnlyForAVip) {
    auto& dialog = OpenStarTrack().Get<DialogSubscriptionGift>();
    const auto ask = [&] {
        // Stays empty if no answer comes in time. An empty optional equals neither true nor false,
        // so a missing answer fails the check instead of passing as "no gift".
        std::optional<bool> answer;
        dialog.HasAvailableGift([&answer](bool available) { answer = available; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    };
    auto& vip = Resolve<VipDataManager>();
    vip.SetScoreSave(0);
    EXPECT_EQ(ask(), false);
    // 30 stars reach the first check point, whose normal gift is open to everyone.
    vip.SetScoreSave(30);
    EXPECT_EQ(ask(), true);

    // The first check point's normal gift is taken, its VIP gift is not.
    vip.SetGiftDataSave(R"([{"index":0,"isVip":false,"claimed":true},{"index":0,"isVip":true,"claimed":false}])");
    EXPECT_EQ(ask(), false);
    DialogSubscriptionGift::SetIsVip(true);
    EXPECT_EQ(ask(), true);
    DialogSubscriptionGift::SetIsVip(false);
}

TEST_F(GiftsTest, ADamagedClaimListIsBuiltAnewWithEveryGiftOpen) {
    // With the doubling offer off, a tap pays the gift straight away, so the wallet rises by the
    // plain 300.
    SetConfig(ConfigKey::OptionConfig, "popup_vip_2x", 0);
    Resolve<VipDataManager>().SetScoreSave(30);
    Resolve<VipDataManager>().SetGiftDataSave("[{broken");
    const int coins = Wallet().GetCoins();
    Click("Gift1", Visible("Free", OpenStarTrack()));
    RunSeconds(0.5f);
    EXPECT_EQ(Wallet().GetCoins(), coins + 300);
    // The new list holds a normal and a VIP entry for a check point and already has the claim just
    // made.
    EXPECT_THAT(Resolve<VipDataManager>().GetGiftDataSave(),
                testing::StartsWith(R"([{"index":0,"isVip":false,"claimed":true},{"index":0,"isVip":true,)"));
}

TEST_F(GiftsTest, GiftIconsFollowTheirAmounts) {
    // The amounts sit on both sides of each limit: gold changes its picture between 999 and 1000,
    // gems between 49 and 50. A booster is shown by its own name, whatever its amount.
    rt::Json document = rt::Json::Parse(R"({"subscriptions": [
        {"type": "normal", "elements": [{"Reward": "gold", "Amount": 999}, {"Reward": "gold", "Amount": 1000},
            {"Reward": "gem", "Amount": 49}, {"Reward": "gem", "Amount": 50}, {"Reward": "Griffon", "Amount": 1}]},
        {"type": "vip", "elements": []}]})");
    Resolve<ConfigManager>().SetDefaultString(ConfigKey::VipConfig, document.Dump());
    const auto& tabs = OpenStarTrack().Get<DialogSubscriptionGift>().normalGiftTabs;
    const char* const icons[] = {"coins_1", "coins_3", "gems_1", "gems_3", "booster_Griffon"};
    for (std::size_t index = 0; index < std::size(icons); ++index) {
        EXPECT_EQ(tabs[index]->Icon().picture.GetPath(), std::string("Textures/Icons/") + icons[index]);
    }
}

TEST_F(GiftsTest, ADoubledGiftIsPaidTwiceOverOnceEvenWithoutItsDialog) {
    Resolve<VipDataManager>().SetScoreSave(30);
    const int coins = Wallet().GetCoins();
    const rt::Node& dialog = OpenStarTrack();
    Click("Gift1", Visible("Free", dialog));
    RunSeconds(0.5f);
    Click("Double", Visible("DialogSubscriptionDouble"));
    // The track dialog is destroyed under the running ad, so the doubled payment must not depend
    // on it.
    WatchAd([&dialog] { const_cast<rt::Node&>(dialog).Destroy(); });
    // The plain gift is 300 and doubling makes it 600 in all. Paying the plain gift as well as the
    // doubled one would give 900.
    EXPECT_EQ(Wallet().GetCoins(), coins + 600);

    const rt::Node& again = OpenStarTrack();
    EXPECT_TRUE(FindVisible("Claimed", Visible("Gift1", Visible("Free", again))));
    EXPECT_FALSE(Visible("Gift1", Visible("Free", again)).Get<rt::ui::Button>().interactable);
}

TEST_F(GiftsTest, WithoutTheDoublingOfferATapTakesTheGift) {
    SetConfig(ConfigKey::OptionConfig, "popup_vip_2x", 0);
    // 60 stars reach the second check point, which holds the booster checked below.
    Resolve<VipDataManager>().SetScoreSave(60);
    Click("Gift2", Visible("Free", OpenStarTrack()));
    RunSeconds(0.5f);
    EXPECT_FALSE(FindVisible("DialogSubscriptionDouble"));
    EXPECT_EQ(Resolve<BoosterStoreManager>().GetBoosterValue(BoosterType::kMinerHarder), 1);
}

TEST_F(GiftsTest, WithoutANetworkTheTrackGivesWayToANotice) {
    rt::Settings::Current().Override("network.reachable", false);
    Menu().ShowSubscriptionGiftDialog();
    RunSeconds(1);
    // Put back before the checks, so that nothing going wrong in them leaves the network switched
    // off.
    rt::Settings::Current().Override("network.reachable", true);
    EXPECT_FALSE(FindVisible("DialogSubscriptionGift"));
    EXPECT_EQ(TextOf("Description", Visible("DialogNotEnough")), rt::Localize("internet_require").Resolve());
}

}  // namespace
}  // namespace Tolvane
