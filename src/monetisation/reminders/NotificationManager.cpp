/*
 * Puts the game's reminders into the local notification service. The first component to wake
 * stores its node's service in shared state, and the static methods reach it there, so callers
 * need no component. OnStart registers the channels and then renews the retention reminder.
 * Reminder methods go through Remind, which picks and looks up the texts, and on to
 * SendNotification, which fills in a notification and schedules it.
 */
#include "monetisation/reminders/NotificationManager.hpp"

#include "monetisation/reminders/Md5.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/text/Locale.hpp"
#include "sdk/notifications/LocalNotifications.hpp"

namespace Tolvane {
namespace {

struct Shared {
    // Null until a manager has woken, which the static methods take as the sign to do nothing.
    rt::Ref<sdk::Notifications> manager;
};

rt::Ref<sdk::Notifications>& Manager() { return rt::Global<Shared>().manager; }

/// The text keys of one kind of reminder, and its picture.
struct Reminder {
    const char* title;
    // Remind picks one of these at random; its bound of 2 has to match this size.
    const char* bodies[2];
    const char* largeIcon;
};

constexpr Reminder kRetention{
    "retention_title_noti", {"retention_content_noti", "retention_content2_noti"}, NotificationManager::ic_retention};
constexpr Reminder kUpgrade{
    "upgrade_title_noti", {"upgrade_content_noti", "upgrade_content2_noti"}, NotificationManager::ic_upgrade};
constexpr Reminder kHourlyGift{
    "hourly_title_noti", {"hourly_content_noti", "hourly_content2_noti"}, NotificationManager::ic_hourly};
constexpr Reminder kSubscription{
    "sub_title_noti", {"sub_content_noti", "sub_content2_noti"}, NotificationManager::ic_subscription};

// The due time counts from the moment of the call, and the texts are looked up then too, not at
// delivery.
void Remind(int id, const Reminder& reminder, rt::TimeSpan after) {
    const char* body = reminder.bodies[rt::DecorationRandom().Below(2)];
    NotificationManager::SendNotification(id, rt::TextOf(reminder.title), rt::TextOf(body), rt::DateTime::Now() + after,
                                          std::nullopt, false, NotificationManager::ReminderChannelId,
                                          NotificationManager::ic_game, reminder.largeIcon);
}

}  // namespace

void NotificationManager::Build(rt::Node& node) {
    // OnWake looks for the service on its own node, so both components have to go on the same one.
    // The keys here are the names that SendNotification receives as icons.
    node.Add<sdk::LocalNotifications>().icons = {
        {ic_game, "Textures/Icons/app"},           {ic_retention, "Textures/Icons/battle"},
        {ic_upgrade, "Textures/Icons/upgrade"},    {ic_hourly, "Textures/Icons/gift"},
        {ic_subscription, "Textures/Icons/crown"},
    };
    node.Add<NotificationManager>();
}

void NotificationManager::OnWake() {
    // A later manager gives way: its whole node goes, and the stored service stays that of the
    // first.
    if (Manager()) {
        SetEnabled(false);
        GetNode().Destroy();
        return;
    }
    Manager() = GetNode().Get<sdk::Notifications>();
    rt::KeepAcrossScenes(GetNode());
}

void NotificationManager::OnStart() {
    Manager()->Initialize({
        {ChannelId, "Game Alerts", "Game notifications"},
        {NewsChannelId, "News", "News and Events"},
        {ReminderChannelId, "Reminders", "Reminder notifications"},
    });
    // The reminder of the last start is cancelled first. Started at 9:00 and again at 20:00, the
    // game leaves one due at 20:00 the next day, not at 9:00.
    RemoveNotification(retention_id);
    RetentionReminder();
}

void NotificationManager::SendNotification(std::optional<int> id, std::string title, std::string body,
                                           rt::DateTime deliveryTime, std::optional<int> badgeNumber, bool reschedule,
                                           std::string channelId, std::string smallIcon, std::string largeIcon) {
    // No manager and a service that creates nothing end alike: nothing is scheduled, and the
    // caller is not told.
    std::optional<sdk::Notification> notification = Manager() ? Manager()->Create() : std::nullopt;
    if (!notification) return;

    notification->id = id;
    notification->title = std::move(title);
    notification->body = std::move(body);
    notification->group = channelId.empty() ? ChannelId : std::move(channelId);
    notification->deliveryTime = deliveryTime;
    notification->badgeNumber = badgeNumber;
    notification->smallIcon = std::move(smallIcon);
    notification->largeIcon = std::move(largeIcon);
    notification->reschedule = reschedule;
    Manager()->Schedule(std::move(*notification));
}

void NotificationManager::RemoveNotification(int id) {
    if (Manager()) Manager()->Cancel(id);
}

void NotificationManager::RetentionReminder() { Remind(retention_id, kRetention, rt::TimeSpan::FromHours(24)); }

// The caller chooses the id. 1, 4 and 5 belong to the fixed reminders, and OnStart cancels 1.
void NotificationManager::AddUpgradeNotification(int id, double hours) {
    Remind(id, kUpgrade, rt::TimeSpan::FromHours(hours));
}

void NotificationManager::AddHourlyGiftNotification(double minutes) {
    Remind(hourly_id, kHourlyGift, rt::TimeSpan::FromMinutes(minutes));
}

void NotificationManager::AddSubscriptionResetNotification() {
    Remind(subscription_id, kSubscription, rt::TimeSpan::FromHours(12));
}

// Only the first element of the digest is kept, so different texts can in principle share an id.
int NotificationManager::HashString(std::string_view text) { return static_cast<int>(Md5(text)[0]); }

}  // namespace Tolvane
