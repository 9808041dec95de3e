#pragma once

#include <vector>

#include "foundation/Enums.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The dot on a way into the upgrade screen that says that coins would buy a skill now.
class UpgradeButton final : public rt::Component {
public:
    rt::Ref<rt::ui::Box> reminderIcon;

    /// Adds a hidden dot to the corner of `button`, and the component to its node.
    static UpgradeButton& AddTo(rt::ui::Box& button);

    void UpdateReminder();
    bool CanUpgrade() const;

    void OnStart() override;

private:
    /// The units of the cards that count: those that the player's level has unlocked.
    std::vector<EntityType> _entities;
};

}  // namespace Tolvane
