#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/text/DateTime.hpp"

namespace sdk {

/// A kind of notification, as the player's system lists it.
struct Channel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    /// The service picks one when there is none.
    std::optional<int> id;
    std::string title;
    std::string body;
    /// A channel's id.
    std::string group;
    rt::DateTime deliveryTime;
    std::optional<int> badgeNumber;
    std::string smallIcon;
    std::string largeIcon;
    /// Whether it is still to be shown, at the next start, when its time passed while the game was closed.
    bool reschedule = false;
};

/// What the game needs of a local notification service.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize(std::vector<Channel> channels) = 0;
    /// An empty notification to fill in; none while the service cannot take any.
    virtual std::optional<Notification> Create() const = 0;
    /// Replaces a scheduled one with the same id.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace sdk
