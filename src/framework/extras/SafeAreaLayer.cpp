/*
 * Sets the panel's anchors so that it covers the screen's safe area. `Refresh` runs on waking and
 * on each update but works only when the screen size has changed, and it fills `screenSize_`
 * before `ApplySafeArea` reads it.
 */
#include "framework/extras/SafeAreaLayer.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/ui/Box.hpp"

namespace Kolbrin {

void SafeAreaLayer::OnWake() {
    _panel = GetNode().Find<rt::ui::Box>();
    if (_panel) return Refresh();
    rt::log::Error("Cannot apply safe area: {} has no UI rectangle", GetNode().name);
    GetNode().Destroy();
}

void SafeAreaLayer::Refresh() {
    const rt::Screen& screen = rt::GetScreen();
    if (!_panel || screenSize_ == screen.size) return;
    screenSize_ = screen.size;

    _safeArea = screen.safeArea;
    if (_mirrorEnabled) {
        // On a screen 1000 wide with a safe area from 40 to 940, the insets are 40 and 60; both
        // become 60, and the width 880.
        _safeArea.x = std::max(_safeArea.x, screen.size.x - _safeArea.Max().x);
        _safeArea.width = screen.size.x - 2 * _safeArea.x;
    }
    ApplySafeArea(_safeArea);
}

void SafeAreaLayer::ApplySafeArea(rt::Rect area) {
    const rt::Vec2 screen = *screenSize_;
    if (!_conformX) area = {0, area.y, screen.x, area.height};
    if (!_conformY) area = {area.x, 0, area.width, screen.y};

    const bool isNegative = std::min({area.x, area.y, area.Max().x, area.Max().y}) < 0;
    // Anchors are fractions of the screen, so 60 of 1000 is 0.06. A screen without extent would
    // divide by zero; then, or with a negative edge, the old anchors stay.
    if (screen.x > 0 && screen.y > 0 && !isNegative) {
        _panel->anchorMin = {area.x / screen.x, area.y / screen.y};
        _panel->anchorMax = {area.Max().x / screen.x, area.Max().y / screen.y};
    }
    if (_logEnabled) {
        rt::log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                      GetNode().name, area.x, area.y, area.width, area.height, screen.x, screen.y);
    }
}

}  // namespace Kolbrin
