#pragma once

#include "runtime/scene/Node.hpp"

namespace Tolvane {

/// The main menu's way to the star track. It listens to the track while it is enabled.
class SubscriptionGiftButton final : public rt::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tolvane
