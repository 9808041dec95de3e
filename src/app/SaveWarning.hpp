#pragma once

#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// Tells the player, once the start-up is over, what of the saves could not be read and where it is kept, and, once
/// in a run, that the disk has refused a save.
class SaveWarning final : public rt::Component {
public:
    void OnWake() override;
    void OnUpdate() override;

private:
    static bool IsFirstSceneUp();

    bool isDue_ = false;
    bool isDamageTold_ = false;
    bool isWriteFailureTold_ = false;
};

}  // namespace Tolvane
