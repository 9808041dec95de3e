/*
 * Draws a gleam as a small mesh instead of a picture. `Repeat` drives `factor` from 0 to 1 over
 * and over, and `Draw` turns it into the place and brightness of the band.
 */
#include "dialogs/kit/Shine.hpp"

#include <array>
#include <cmath>

#include "runtime/render/Painter.hpp"

namespace Tolvane::kit {

Shine& Shine::AddTo(ui::Parent parent) {
    // The margins keep it off a button's outline and lip.
    return ui::Add<Shine>(parent, "Shine").Fill({8, 4, 8, 9}).Floating();
}

rt::Tween Shine::Repeat() {
    // One round takes 1.35 seconds. The crossing leaves `factor` at 1, where `Draw` shows nothing,
    // so the pause is dark.
    return rt::Sequence(*this)
        .Pause(0.5f)
        .Then(rt::tween::Value(*this, 0, 1, 0.85f, [this](float share) { factor = share; }).Eased(rt::Ease::Linear))
        .Looped(rt::Tween::kForever)
        .In(rt::TimeBase::Unscaled);
}

void Shine::Draw(const ui::Brush& brush) {
    if (factor <= 0 || factor >= 1) return;

    const rt::Rect area = GetRect();
    const float reach = area.height * 0.45f;
    const float slant = area.height * 0.3f;
    const float middle = rt::Lerp(area.Min().x, area.Max().x, factor);
    // Fades in and out on the way: alpha is about 0.39 at a quarter, 0.55 halfway and back to 0 at
    // the end.
    const rt::Color core = rt::kWhite.WithAlpha(0.55f * std::sin(factor * rt::kPi));
    const rt::Color edge = core.WithAlpha(0);
    const auto below = [&](float offset) { return rt::Vec2{middle + offset - slant, area.Min().y}; };
    const auto above = [&](float offset) { return rt::Vec2{middle + offset + slant, area.Max().y}; };

    // Three slanted lines, clear at the outer two and bright in the middle, joined by four
    // triangles.
    const std::array<rt::Vertex, 6> band{{{below(-reach), {}, edge},
                                          {above(-reach), {}, edge},
                                          {below(0), {}, core},
                                          {above(0), {}, core},
                                          {below(reach), {}, edge},
                                          {above(reach), {}, edge}}};
    static constexpr std::array kTriangles{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
    // Near both ends the band reaches past the area by up to its half width and slant, so it is
    // cut off there.
    brush.painter.PushClip(brush.toScreen, area);
    brush.painter.DrawMesh(brush.toScreen, {}, band, kTriangles, rt::Blend::Additive);
    brush.painter.PopClip();
}

}  // namespace Tolvane::kit
