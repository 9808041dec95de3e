#include "runtime/render/CameraRig.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/render/Camera.hpp"

namespace rt {
namespace {

/// Over how many seconds the speed of a drag is averaged, and in how many the glide after it dies away.
constexpr float kSpeedMemory = 0.05f;
constexpr float kGlideSeconds = 0.2f;
constexpr float kSlowestGlide = 0.05f;

/// The share of the way that is covered in `seconds` by something that lags by `lag`.
float CatchUp(float seconds, float lag) { return lag > 0 ? 1 - std::exp(-seconds / lag) : 1; }

}  // namespace

void CameraRig::OnWake() {
    GetInput().toWorld.Add(*this, &CameraRig::HandleInput);
    GetInput().toInterface.Add(*this, [this](const InputEvent& event) {
        // A drag ends wherever the pointer lifts, also over a control that takes the release.
        const bool lifted = event.kind == InputEvent::Kind::PointerUp || event.kind == InputEvent::Kind::PointerCancel;
        if (lifted && event.pointer == draggingPointer_) draggingPointer_.reset();
    });
    OnPhase(Phase::Start).Add(*this, &CameraRig::Advance);
}

void CameraRig::OnDisable() {
    draggingPointer_.reset();
    dragged_ = wheeled_ = glide_ = {};
}

void CameraRig::Snap() {
    if (target) GetNode().SetWorldPosition({target->GetWorldPosition().XY() + offset, GetNode().GetWorldPosition().z});
}

void CameraRig::HandleInput(InputEvent& event) {
    if (!IsRunning() || !canPan) return;
    if (event.kind == InputEvent::Kind::PointerDown && !draggingPointer_) {
        draggingPointer_ = event.pointer;
        pointerPosition_ = event.position;
        glide_ = {};
    } else if (event.kind == InputEvent::Kind::PointerMove && event.pointer == draggingPointer_) {
        dragged_ += (pointerPosition_ - event.position) / GetNode().Get<Camera>().GetPixelsPerUnit();
        pointerPosition_ = event.position;
    } else if (event.kind == InputEvent::Kind::Wheel) {
        wheeled_ += wheelStep * (event.wheel.x - event.wheel.y);
        glide_ = {};
    } else {
        return;
    }
    event.taken = true;
}

Vec2 CameraRig::TakePan(float seconds) {
    const Vec2 dragged = std::exchange(dragged_, {});
    const Vec2 pan = dragged + std::exchange(wheeled_, {});
    if (draggingPointer_) {
        if (seconds > 0) glide_ = Lerp(glide_, dragged / seconds, CatchUp(seconds, kSpeedMemory));
        return pan;
    }
    glide_ = glide_.Length() < kSlowestGlide ? Vec2{} : glide_ * (1 - CatchUp(seconds, kGlideSeconds));
    return pan + glide_ * seconds;
}

void CameraRig::Advance() {
    if (!IsRunning() || !target) return;
    const float seconds = GetClock().UnscaledDelta();
    const Vec3 camera = GetNode().GetWorldPosition();
    const Vec3 followed = target->GetWorldPosition();
    GetNode().SetWorldPosition({Lerp(camera.XY(), followed.XY() + offset, CatchUp(seconds, smoothing)), camera.z});

    if (const Vec2 pan = TakePan(seconds); pan != Vec2{}) target->SetWorldPosition(followed + pan);
}

}  // namespace rt
