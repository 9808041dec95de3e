/*
 * Drives the reminder code through a runtime whose wall clock the tests move by hand, then checks
 * which notifications were shown. Each launch restarts the runtime, builds the manager's node and
 * subscribes to the service found on it, so a test can close and reopen the game midway. The icons
 * of shown reminders collect in one list that outlives those restarts.
 */
#include <gmock/gmock.h>

#include "monetisation/reminders/NotificationManager.hpp"
#include "runtime/scene/Scenes.hpp"
#include "sdk/notifications/LocalNotifications.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

using testing::ElementsAre;

constexpr double kHour = 3600;

class RemindersTest : public RuntimeTest {
protected:
    RemindersTest() { Launch(); }

    void Launch() {
        RestartRuntime();
        // The restart calls for a new node and service, so the handler is attached again here;
        // without it nothing would be recorded after a second launch.
        service = rt::SceneRoot().AddChild("Notifications", NotificationManager::Build).Get<sdk::LocalNotifications>();
        service->shown.Add([this](const sdk::Notification& reminder) { shown.push_back(reminder.largeIcon); });
        RunFrames(3);
    }

    void Pass(double hours) {
        // The clock jumps first and the frames follow, since the reminders due by then are
        // expected to show while frames run.
        rt::GetClock().SkipWallClock(hours * kHour);
        RunFrames(5);
    }

    rt::Ref<sdk::LocalNotifications> service;
    std::vector<std::string> shown;
};

TEST(Reminders, IdsComeFromTheMd5Digest) {
    // The first four digest bytes, 90 01 50 98, are read lowest byte first as 0x98500190, which is
    // -1739587184 as a signed int.
    EXPECT_EQ(NotificationManager::HashString("abc"), -1739587184);
    EXPECT_EQ(NotificationManager::HashString(""), static_cast<int>(0xd98c1dd4));
    std::string twoBlocks;
    for (int repeat = 0; repeat < 8; ++repeat) twoBlocks += "1234567890";
    EXPECT_EQ(NotificationManager::HashString(twoBlocks), static_cast<int>(0xa2f4ed57));
}

TEST_F(RemindersTest, EveryStartPutsTheRetentionReminderOff) {
    Pass(20);
    Launch();
    const rt::Ref<rt::Node> second = rt::SceneRoot().AddChild("Second", NotificationManager::Build);
    // This is 43.9 hours after the first start but 23.9 after the latest, so silence here shows
    // that the 24 hours count from the latest start.
    Pass(23.9);
    EXPECT_FALSE(second);
    EXPECT_EQ(service->GetSchedule().size(), 1u);
    EXPECT_TRUE(shown.empty());
    Pass(0.2);
    EXPECT_THAT(shown, ElementsAre("icon_retention"));
}

TEST_F(RemindersTest, TheScheduleSurvivesARestartAndTheSameIdReplaces) {
    NotificationManager::AddSubscriptionResetNotification();
    NotificationManager::AddUpgradeNotification(100, 2);
    NotificationManager::AddUpgradeNotification(200, 2);
    NotificationManager::AddHourlyGiftNotification(600);
    NotificationManager::AddHourlyGiftNotification(30);
    Launch();
    NotificationManager::RemoveNotification(100);
    // Long enough for these three, yet short of the 24 hours after which the retention icon would
    // join the list.
    Pass(12.1);
    EXPECT_THAT(shown, ElementsAre("icon_hourly", "icon_upgrade", "icon_subscription"));
    EXPECT_FALSE(WasLogged("No text"));
}

TEST_F(RemindersTest, WhatFellDueWhileTheGameWasClosedShowsOnlyIfItAskedTo) {
    const rt::DateTime soon = rt::DateTime::Now() + rt::TimeSpan::FromHours(1);
    NotificationManager::SendNotification({}, "Title", "Body", soon, {}, false, "", "", "dropped");
    NotificationManager::SendNotification({}, "Title", "Body", soon, {}, true, "", "", "kept");
    EXPECT_EQ(service->GetSchedule().back().group, "game_channel0");
    // The clock is moved without running frames, so both reminders fall due with no frame in which
    // the running game could show them.
    rt::GetClock().SkipWallClock(2 * kHour);
    Launch();
    EXPECT_THAT(shown, ElementsAre("kept"));

    service->permitted = false;
    NotificationManager::AddHourlyGiftNotification(1);
    EXPECT_EQ(service->GetSchedule().size(), 1u);
}

}  // namespace
}  // namespace Tolvane
