#pragma once

#include <optional>

#include "runtime/core/Math.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {

struct InputEvent;

/// Makes the `Camera` on its node follow a target, which the player pans with drags and wheel turns that no control
/// takes. Both happen before a frame's updates, in unscaled time: an update may hold the target within bounds, and
/// the camera only ever sees it there.
class CameraRig final : public Component {
public:
    Ref<Node> target;
    /// From the target to the middle of the view.
    Vec2 offset;
    /// Roughly the seconds that the camera lags behind; 0 for none.
    float smoothing = 0.06f;

    bool canPan = true;
    /// How far one notch of the wheel, towards the player or to the right, moves the target.
    Vec2 wheelStep{1.5f, 0};

    /// Puts the camera on its target at once.
    void Snap();

    void OnWake() override;
    void OnStart() override { Snap(); }
    void OnDisable() override;

private:
    void HandleInput(InputEvent& event);
    void Advance();
    Vec2 TakePan(float seconds);

    std::optional<int> draggingPointer_;
    Vec2 pointerPosition_;
    Vec2 dragged_;
    Vec2 wheeled_;
    Vec2 glide_;
};

}  // namespace rt
