#pragma once

#include <map>

#include "runtime/core/Signal.hpp"
#include "runtime/scene/Component.hpp"
#include "sdk/notifications/Notifications.hpp"

namespace sdk {

/// Keeps its schedule among the plain preferences, and shows what falls due on the desktop while the game runs.
class LocalNotifications final : public rt::Component, public Notifications {
public:
    /// The picture behind each icon name, by its asset path.
    std::map<std::string, std::string> icons;
    /// False: as if the player had forbidden notifications.
    bool permitted = true;

    rt::Signal<const Notification&> shown;

    const std::vector<Notification>& GetSchedule() const { return schedule_; }

    void Initialize(std::vector<Channel> channels) override;
    std::optional<Notification> Create() const override;
    void Schedule(Notification notification) override;
    void Cancel(int id) override;

    void OnUpdate() override;

private:
    void Show(const Notification& notification);
    int FindFreeId() const;
    void Save() const;

    std::vector<Channel> channels_;
    std::vector<Notification> schedule_;
};

}  // namespace sdk
