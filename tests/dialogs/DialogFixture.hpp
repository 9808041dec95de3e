/*
 * Sets up what dialog tests share: the common dialog templates, their resources, a canvas to show
 * them on and a list where callbacks note their events. Taps go through the real input queue and
 * take effect in the frame that follows.
 */
#pragma once

#include "dialogs/Templates.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/FoundationTest.hpp"

/// The foundation services, the common dialogs and a canvas.
class DialogFixture : public FoundationTest {
protected:
    DialogFixture() {
        ProvidePrefabs([](Tolvane::PrefabManager& prefabs) { Tolvane::AddCommonDialogs(prefabs.inputDialog); });
        Tolvane::RegisterDialogResources();
    }

    /// Presses and releases at a canvas position, whatever lies there.
    void TapAt(rt::Vec2 point) {
        using Kind = rt::InputEvent::Kind;
        for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
            // Canvas coordinates are turned into screen coordinates here, so tests keep the same
            // numbers at any screen size.
            rt::GetInput().Push({.kind = kind, .position = rt::ui::CanvasToScreen().Apply(point)});
        }
        RunFrames();
    }
    // Aims at the node's place only; something lying over it receives the tap instead.
    void Tap(const rt::Node& node) { TapAt(node.GetWorldPosition().XY()); }

    static float GetTimeScale() { return rt::GetClock().timeScale; }

    rt::ui::Canvas& canvas = rt::ui::AddCanvas(rt::SceneRoot(), "Canvas");
    std::vector<std::string> events;
};
