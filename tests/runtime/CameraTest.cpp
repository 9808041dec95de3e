/*
 * Drives a camera and its rig with pushed input events and checks where the view ends up. The rig
 * moves the target in answer to the pointer and the wheel, and the camera's node follows it, so
 * tests must run frames before they read a position.
 */
#include "runtime/render/Camera.hpp"

#include "runtime/input/Input.hpp"
#include "runtime/render/CameraRig.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using Kind = rt::InputEvent::Kind;

class KeepsLeftOfThree final : public rt::Component {
public:
    void OnUpdate() override { GetNode().position.x = std::min(GetNode().position.x, 3.0f); }
};

/// At 1280 x 720 a world unit is 72 pixels.
class CameraTest : public RuntimeTest {
protected:
    // The members below are already initialised when this body runs, so both target and rig exist.
    CameraTest() { rig.target = target; }

    void Point(Kind kind, float x, int pointer = 0) {
        rt::GetInput().Push({.kind = kind, .position = {x, 300}, .pointer = pointer});
        RunFrames();
    }

    rt::Node& target = rt::SceneRoot().AddChild("Target");
    rt::Node& node = rt::SceneRoot().AddChild("Camera");
    rt::Camera& camera = node.Add<rt::Camera>();
    rt::CameraRig& rig = node.Add<rt::CameraRig>();
};

TEST_F(CameraTest, MapsBetweenScreenAndWorld) {
    // The view is 10 units high, 5 to each side of the camera, and screen y grows upwards: the
    // corner {0, 0} lies at y = 2 - 5 = -3.
    node.position = {10, 2};
    EXPECT_NEAR(camera.ScreenToWorld({0, 0}).x, 10 - 5 * 16 / 9.0f, 1e-4);
    EXPECT_NEAR(camera.ScreenToWorld({0, 0}).y, -3, 1e-4);
    EXPECT_EQ(camera.WorldToScreen({11, 2}), (rt::Vec2{712, 360}));

    node.SetActive(false);
    EXPECT_EQ(rt::Camera::FindMain(), nullptr);
}

TEST_F(CameraTest, GroundFollowsTheFirstPointerEvenWhilePaused) {
    rt::GetClock().timeScale = 0;
    Point(Kind::PointerMove, 900);
    Point(Kind::PointerDown, 500);
    Point(Kind::PointerDown, 100, 1);
    Point(Kind::PointerMove, 0, 1);
    // Dragging 144 pixels to the left moves the view 144 / 72 = 2 units to the right. The second
    // pointer and the moves before and after the press add nothing.
    Point(Kind::PointerMove, 500 - 144);
    RunSeconds(1);
    Point(Kind::PointerUp, 500 - 144);
    Point(Kind::PointerMove, 0);
    RunSeconds(1);
    EXPECT_NEAR(node.position.x, 2, 0.01);
}

TEST_F(CameraTest, IgnoresWhatAControlTakes) {
    // With the press taken, the move that follows is no drag.
    rt::GetInput().toInterface.Add(rt::kWholeRun,
                                   [](rt::InputEvent& event) { event.taken = event.kind == Kind::PointerDown; });
    Point(Kind::PointerDown, 500);
    Point(Kind::PointerMove, 100);
    EXPECT_EQ(target.position.x, 0);
}

TEST_F(CameraTest, NeverShowsTheTargetBeyondWhereAnUpdateHoldsIt) {
    target.Add<KeepsLeftOfThree>();
    // Without smoothing the camera follows at once, so a target shown before its update had pulled
    // it back would be caught in that very frame.
    rig.smoothing = 0;
    for (int notch = 0; notch < 6; ++notch) {
        rt::GetInput().Push({.kind = Kind::Wheel, .wheel = {0, -1}});
        RunFrames();
        EXPECT_LE(node.position.x, 3);
    }
    EXPECT_EQ(node.position.x, 3);
}

}  // namespace
