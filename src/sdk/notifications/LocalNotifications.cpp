/*
 * Holds the scheduled notifications in `schedule_` and shows them on the desktop when they fall
 * due. Initialize comes first: it sets the channels that Schedule checks against and reads back
 * the saved schedule. Changes to the list are saved at once, so the preferences keep up with it.
 * OnUpdate takes out what is due, and Show finds its icon and raises `shown`.
 */
#include "sdk/notifications/LocalNotifications.hpp"

#include <algorithm>

#include "runtime/core/Assets.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/os/System.hpp"
#include "runtime/storage/Preferences.hpp"

namespace sdk {
namespace {

constexpr const char* kScheduleKey = "local_notifications";

/// A notification in its saved form.
struct Entry : Notification {
    // Save and LoadSchedule both go through this list, so a field left out here would be lost at
    // the next start.
    void Describe(rt::JsonFields& fields) {
        fields("id", id)("title", title)("body", body)("group", group)("deliveryTime", deliveryTime);
        fields("badgeNumber", badgeNumber)("smallIcon", smallIcon)("largeIcon", largeIcon)("reschedule", reschedule);
    }
};

std::vector<Entry> LoadSchedule() {
    return rt::ParseSavedPart<std::vector<Entry>>(rt::Preferences::Plain().GetString(kScheduleKey), kScheduleKey);
}

}  // namespace

void LocalNotifications::Initialize(std::vector<Channel> channels) {
    channels_ = std::move(channels);
    schedule_.clear();
    for (const Notification& saved : LoadSchedule()) {
        // One that fell due while the game was closed is dropped, unless it has `reschedule`. Then
        // it stays with its old time, which has passed, so OnUpdate finds it due straight away.
        if (saved.reschedule || saved.deliveryTime > rt::DateTime::Now()) schedule_.push_back(saved);
    }
    Save();
}

std::optional<Notification> LocalNotifications::Create() const {
    if (!permitted || channels_.empty()) return std::nullopt;
    return Notification();
}

void LocalNotifications::Schedule(Notification notification) {
    if (std::ranges::find(channels_, notification.group, &Channel::id) == channels_.end()) {
        throw std::invalid_argument("There is no notification channel " + notification.group);
    }
    // Comes before the erase, which compares ids: a fresh id matches nothing, while a caller's own
    // id replaces the earlier notification.
    if (!notification.id) notification.id = FindFreeId();
    std::erase_if(schedule_, [&](const Notification& other) { return other.id == notification.id; });
    schedule_.push_back(std::move(notification));
    Save();
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(schedule_, [id](const Notification& other) { return other.id == id; }) > 0) Save();
}

void LocalNotifications::OnUpdate() {
    // Takes one notification a call, the earliest first; others that are due wait for the next
    // calls. For an empty schedule the result is `end`, which must be ruled out before it is read.
    const auto earliest = std::ranges::min_element(schedule_, {}, &Notification::deliveryTime);
    if (earliest == schedule_.end() || earliest->deliveryTime > rt::DateTime::Now()) return;

    // Moved out and erased before it is shown, because listeners to `shown` may call Schedule or
    // Cancel and so change the list. Without permission it is used up unseen.
    const Notification due = std::move(*earliest);
    schedule_.erase(earliest);
    Save();
    if (permitted) Show(due);
}

void LocalNotifications::Show(const Notification& notification) {
    // The large icon is preferred, then the small one; with neither known the path is empty.
    auto icon = icons.find(notification.largeIcon);
    if (icon == icons.end()) icon = icons.find(notification.smallIcon);
    const std::string iconFile = icon == icons.end() ? "" : rt::AssetPath(icon->second + ".svg");
    rt::os::ShowNotification(notification.title, notification.body, iconFile);
    shown(notification);
}

/// Negative, away from the small numbers that callers choose.
int LocalNotifications::FindFreeId() const {
    // Counts down past the ids in use: with -1 and -2 scheduled, the result is -3.
    int id = -1;
    while (std::ranges::find(schedule_, std::optional(id), &Notification::id) != schedule_.end()) --id;
    return id;
}

void LocalNotifications::Save() const {
    rt::Json entries = rt::Json::Array();
    for (const Notification& notification : schedule_) entries.Add(rt::ToJson(Entry{notification}));
    rt::Preferences::Plain().SetString(kScheduleKey, entries.Dump());
}

}  // namespace sdk
