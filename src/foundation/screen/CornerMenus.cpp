/*
 * Moves and scales up to four corner menus to suit the screen. On waking, each component looks for
 * a box on its own node; with one it runs its update at once, without one the node is destroyed.
 * Every update compares the screen with what was last applied and returns early if nothing has
 * changed.
 */
#include "foundation/screen/CornerMenus.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/ui/Box.hpp"

namespace Tolvane {
namespace {

constexpr float kReferenceWidth = 800;

void SetOffsetX(const rt::Ref<rt::ui::Box>& menu, float x) {
    if (menu) menu->SetOffset({x, menu->GetOffset().y});
}

float ScaleForAspect(float aspect) {
    if (aspect < 1.4f) return 0.7f;
    if (aspect < 1.7f) return 0.9f;
    return 1;
}

}  // namespace

bool CornerMenus::FindPanel(const char* fit) {
    Panel = GetNode().Find<rt::ui::Box>();
    if (Panel) return true;
    rt::log::Error("Cannot apply the {}: {} has no box", fit, GetNode().name);
    GetNode().Destroy();
    return false;
}

void SafeArea::OnWake() {
    if (FindPanel("safe area")) OnUpdate();
}

void SafeArea::OnUpdate() {
    const rt::Screen& screen = rt::GetScreen();
    if (screen.safeArea == LastSafeArea) return;
    LastSafeArea = screen.safeArea;

    // Counts the full width as 800 units: on a screen 1600 pixels wide, an inset of 100 pixels
    // becomes 100 * 0.5 = 50.
    const float unitsPerPixel = kReferenceWidth / screen.size.x;
    const float leftInset = LastSafeArea.x * unitsPerPixel;
    const float rightInset = (screen.size.x - LastSafeArea.Max().x) * unitsPerPixel;
    SetOffsetX(leftMenuTop, leftInset);
    SetOffsetX(leftMenuBottom, leftInset);
    SetOffsetX(rightMenuTop, -rightInset);
    SetOffsetX(rightMenuBottom, -rightInset);
    EventApplySafeArea();
}

void ScreenArea::OnWake() {
    if (FindPanel("scale fit")) OnUpdate();
}

void ScreenArea::OnUpdate() {
    const float scale = ScaleForAspect(rt::GetScreen().Aspect());
    // The stored scale starts at 1, so a screen with an aspect of 1.7 or more leaves the menus'
    // own scale untouched.
    if (scale == appliedScale_) return;
    appliedScale_ = scale;
    for (const auto& menu : {leftMenuTop, rightMenuTop, leftMenuBottom, rightMenuBottom}) {
        if (menu) menu->GetNode().scale = {scale, scale};
    }
}

}  // namespace Tolvane
