#pragma once

#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// Tells the player, once in a run, that the disk has refused a save.
class SaveWarning final : public rt::Component {
public:
    void OnWake() override;
    void OnUpdate() override;

private:
    bool isDue_ = false;
};

}  // namespace Tolvane
