#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/scene/Component.hpp"
#include "runtime/text/DateTime.hpp"

namespace Tolvane {

/// Schedules the game's reminders. The first one that wakes lasts for the run; before it has started, the static
/// operations do nothing.
class NotificationManager final : public rt::Component {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";

    static constexpr int retention_id = 1;
    static constexpr int subscription_id = 4;
    static constexpr int hourly_id = 5;

    static constexpr const char* ic_game = "icon_game";
    static constexpr const char* ic_retention = "icon_retention";
    static constexpr const char* ic_upgrade = "icon_upgrade";
    static constexpr const char* ic_hourly = "icon_hourly";
    static constexpr const char* ic_subscription = "icon_subscription";

    /// The manager together with the notification service, for a node of the first scene.
    static void Build(rt::Node& node);

    static void SendNotification(std::optional<int> id, std::string title, std::string body, rt::DateTime deliveryTime,
                                 std::optional<int> badgeNumber = {}, bool reschedule = false,
                                 std::string channelId = {}, std::string smallIcon = {}, std::string largeIcon = {});
    static void RemoveNotification(int id);

    /// Due after a day; every start of the game puts it off again.
    static void RetentionReminder();
    static void AddUpgradeNotification(int id, double hours);
    static void AddHourlyGiftNotification(double minutes);
    static void AddSubscriptionResetNotification();

    /// A notification id that stays the same for a text.
    static int HashString(std::string_view text);

    void OnWake() override;
    void OnStart() override;
};

}  // namespace Tolvane
