#pragma once

#include <vector>

#include "runtime/scene/Component.hpp"
#include "runtime/storage/SaveFolder.hpp"

namespace Tolvane {

/// Tells the player, once the start-up is over, what of the saves could not be read and where it is kept, until the
/// player has seen it; and, once in a run, that the disk has refused a save.
class SaveWarning final : public rt::Component {
public:
    void OnWake() override;
    void OnUpdate() override;

private:
    static bool IsFirstSceneUp();
    void NoteDamage();

    bool isDue_ = false;
    bool isDamageNoted_ = false;
    bool isDamageTold_ = false;
    std::vector<rt::KeptFile> damage_;
    bool isWriteFailureTold_ = false;
};

}  // namespace Tolvane
