#pragma once

#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// Drifts its box to the left while the game runs, from one width right of its anchor to one width left of it. Two
/// boxes that start a width apart make an endless band.
class Cloud final : public rt::Component {
public:
    /// In units a frame.
    float speed = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    float length = 0;
    rt::Ref<rt::ui::Box> trans;
};

}  // namespace Tolvane
