/*
 * Draws a layer's bands, strips and props in their stored order, each through its own DrawPiece
 * overload. Bands and strips use a Course to find how far their line crosses the screen. Movement
 * is computed from the clock at every draw, so no animation state is kept.
 */
#include "battle/scenery/SceneryLayer.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Node.hpp"

namespace Tolvane {
namespace {

constexpr double kWindRadiansPerSecond = 1.4;
/// Delays the wind from one prop to the next, so that gusts travel across the field.
constexpr double kWindRadiansPerPixel = 0.006;

/// A line of the layer as it lies on the screen: x runs along it and y stays upright.
struct Course {
    // Must stay declared first, since the other two members are initialised from it.
    rt::Affine toScreen;
    /// Where it enters and leaves the screen.
    float start;
    float end;

    // With y upright, the distance along the line depends only on the horizontal screen position.
    // Two opposite corners therefore give the limits for any height, provided the layer is not
    // rotated.
    Course(const rt::Affine& layerToScreen, float slope)
        : toScreen(layerToScreen * rt::Affine{.xAxis = rt::Vec2{1, slope}.Normalized()}),
          start(toScreen.Inverse().Apply({}).x),
          end(toScreen.Inverse().Apply(rt::GetScreen().size).x) {}
};

void DrawPiece(rt::Painter& painter, const rt::Affine& toScreen, const SceneryBand& band) {
    const Course course(toScreen, band.slope);
    const rt::Rect area = rt::Rect::Between({course.start - 1, band.bottom}, {course.end + 1, band.top});
    painter.FillGradient(course.toScreen, area, band.bottomColor, band.topColor);
}

void DrawPiece(rt::Painter& painter, const rt::Affine& toScreen, const SceneryStrip& strip) {
    const Course course(toScreen, strip.slope);
    rt::Rect tile = strip.picture.GetBounds();
    tile.y += strip.height;
    // The remainder keeps the shift below one tile: 12 seconds at speed 20 with a width of 100
    // give 240, which becomes 40.
    const float origin = tile.x + static_cast<float>(std::fmod(rt::GetClock().Elapsed() * strip.speed, tile.width));
    // Moves to the tile that covers the left edge. With origin 40, start -130 and width 100, floor
    // gives -2 and the first tile begins at -160; truncation would give -60 and leave a gap.
    tile.x = origin + std::floor((course.start - origin) / tile.width) * tile.width;
    for (; tile.x < course.end; tile.x += tile.width) painter.Draw(course.toScreen, strip.picture, tile);
}

void DrawPiece(rt::Painter& painter, const rt::Affine& toScreen, const SceneryProp& prop) {
    const double phase = rt::GetClock().Elapsed() * kWindRadiansPerSecond + prop.position.x * kWindRadiansPerPixel;
    const float lean = prop.sway * static_cast<float>(std::sin(phase));
    // Leaning the y axis shears the picture while its pivot stays put. At scale 2 and lean 0.1, a
    // point 50 pixels up lands 10 across and 100 up.
    const rt::Affine stance{.xAxis = {prop.scale, 0}, .yAxis = rt::Vec2{lean, 1} * prop.scale, .origin = prop.position};
    painter.Draw(toScreen * stance, prop.picture);
}

/// The top left part of the screen that holds all that lies above a rising line.
rt::Rect AreaAbove(const Skyline& skyline, const rt::Affine& toScreen) {
    const rt::Vec2 screen = rt::GetScreen().size;
    const rt::Vec2 onLine = toScreen.Apply({0, skyline.height});
    // Follows the line back to the left edge: a point at (100, 300) with slope 0.5 gives 250. The
    // slope must be above zero, because the width is found by dividing by it.
    const float atLeftEdge = onLine.y - onLine.x * skyline.slope;
    return rt::Rect::Between({0, atLeftEdge}, {(screen.y - atLeftEdge) / skyline.slope, screen.y});
}

}  // namespace

void SceneryLayer::Draw(rt::Painter& painter, const rt::Placement& placement) {
    const rt::Affine toScreen = placement.PixelsToScreen();
    if (skyline) {
        // The skyline is measured from the parent, so the layer's own offset is taken out,
        // converted to pixels.
        const rt::Affine parentToScreen = toScreen * rt::Affine::Place(-GetNode().position.XY() / placement.pixelSize);
        painter.PushClip({}, AreaAbove(*skyline, parentToScreen));
    }
    for (const SceneryPiece& piece : pieces_) {
        std::visit([&](const auto& kind) { DrawPiece(painter, toScreen, kind); }, piece);
    }
    if (skyline) painter.PopClip();
}

void SceneryLayer::ExchangeProps(const rt::Picture& first, const rt::Picture& second) {
    for (SceneryPiece& piece : pieces_) {
        auto* prop = std::get_if<SceneryProp>(&piece);
        if (!prop) continue;
        // The two tests exclude each other, so a prop just changed is not changed back.
        if (prop->picture == first) {
            prop->picture = second;
        } else if (prop->picture == second) {
            prop->picture = first;
        }
    }
}

}  // namespace Tolvane
