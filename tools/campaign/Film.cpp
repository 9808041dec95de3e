/*
 * Sets up a camera and the level's background for a match, then saves numbered screenshots as the
 * match time passes. Shoot is the driving part: shortly before a shot is due it places the camera
 * by what FindFront returns, and when the time comes it saves the picture and sets the next time.
 */
#include "campaign/Film.hpp"

#include <fmt/core.h>

#include "battle/level/LevelGeometry.hpp"
#include "battle/level/LevelView.hpp"
#include "battle/scenery/Backgrounds.hpp"
#include "engine/components/FactionComponent.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/scene/Scenes.hpp"

using namespace Tolvane;

namespace campaign {
namespace {

constexpr float kSecondsPerShot = 10;
/// How far the camera travels from one statue to the other.
constexpr rt::Vec2 kCameraTrack{38, 17.7f};

}  // namespace

Film::Film(const MatchPlan& plan, const LevelView& level)
    : level_(level),
      camera_(rt::SceneRoot().AddChild("Camera").Add<rt::Camera>()),
      pathStem_(fmt::format("{}/level{:03}-seed{}", plan.filmFolder, plan.level, plan.seed)),
      nextShot_(kSecondsPerShot) {
    camera_.halfHeight = LevelGeometry::kCameraHalfHeight;
    RegisterBackgrounds();
    rt::Node& scenery = rt::SceneRoot().AddChild("Scenery");
    scenery.position = level.GetCameraOffset();
    InstantiateBackground(AddBackgroundParents(scenery),
                          ServiceLocator::Resolve<LevelStoreManager>().GetBackgroundIndex());
}

// With a shot due at 10, calls after second 9 keep moving the camera, and the first call at 10 or
// later saves "-010s.png" without moving it. The name carries the planned time, even if the frame
// comes a little later.
void Film::Shoot(float seconds) {
    // The scenery follows the camera a frame later, so the camera has to be there before the shot, and stand still in
    // the frame of the shot.
    if (seconds < nextShot_) {
        if (seconds > nextShot_ - 1) camera_.GetNode().position = level_.GetCameraOffset() + kCameraTrack * FindFront();
        return;
    }
    rt::GetDisplay().SaveScreenshot(fmt::format("{}-{:03.0f}s.png", pathStem_, nextShot_));
    nextShot_ += kSecondsPerShot;
}

// A side with no units in the field keeps its starting value, so the result is defined even when
// the field is empty.
float Film::FindFront() const {
    constexpr float kWidestGapInView = 12;
    const float first = LevelGeometry::kFirstSight.x;
    const float last = LevelGeometry::Mirrored(LevelGeometry::kStatue).x;
    float allies = 0;
    float enemies = last;
    for (const auto* unit : level_.FindComponents<Engine::FactionComponent>()) {
        if (unit->Receiver == ReceiverType::kNotReceiver) continue;
        const float x = unit->GetPosition().x;
        if (unit->IsAlly()) allies = std::max(allies, x);
        if (unit->IsEnemy()) enemies = std::min(enemies, x);
    }
    // With fronts at 20 and 28 the gap fits the view and the camera aims at 24, between them. With
    // 20 and 40 it does not fit, and the camera stays with the allies at 20.
    const float front = enemies - allies > kWidestGapInView ? allies : (allies + enemies) / 2;
    return rt::Clamp01((front - first) / (last - first));
}

}  // namespace campaign
