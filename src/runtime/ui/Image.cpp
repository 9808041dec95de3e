/*
 * Sizes and draws a picture or a plain colour. Measuring derives a missing side from the picture's
 * proportions; drawing first fits the picture into the box and then chooses one way to paint it,
 * depending on its borders, its fit and how much of it is filled. Straight fills cut the area down
 * to a smaller rectangle, while turning ones build a mesh.
 */
#include "runtime/ui/Image.hpp"

#include <vector>

#include "runtime/render/Painter.hpp"

namespace rt::ui {
namespace {

Rect GetFilledPart(Rect area, FillDirection direction, float amount) {
    // The share that does not show is taken off the side that the fill grows towards. At 0.25, a
    // Rightward area 200 wide loses 150 on the right and shows its left 50.
    const Vec2 missing = area.Size() * (1 - amount);
    switch (direction) {
        case FillDirection::Leftward:
            return Margins(missing.x, 0, 0, 0).Inside(area);
        case FillDirection::Upward:
            return Margins(0, missing.y, 0, 0).Inside(area);
        case FillDirection::Downward:
            return Margins(0, 0, 0, missing.y).Inside(area);
        // Also reached by the turning directions, but Draw uses that result only at an amount of
        // 1, when nothing is missing.
        default:
            return Margins(0, 0, missing.x, 0).Inside(area);
    }
}

/// A fan from the middle with a corner at every eighth of a turn, so that it follows the edges of the area.
void DrawSector(const Brush& brush, Picture picture, const Rect& area, float turns, Color color, Blend blend) {
    constexpr float kEighth = 0.125f;
    std::vector<Vertex> vertices{{area.Center(), kCenter, color}};
    std::vector<int> indices;
    // For 0.3 of a turn this is ceil(2.4) = 3: corners at 0, 0.125, 0.25 and 0.3, which make three
    // triangles.
    const int lastCorner = static_cast<int>(std::ceil(std::abs(turns) / kEighth));
    for (int corner = 0; corner <= lastCorner; ++corner) {
        const float share = std::min(static_cast<float>(corner) * kEighth, std::abs(turns));
        const float angle = std::copysign(share, turns) * 2 * kPi;
        // Sine first, so that angle 0 points up and positive angles run clockwise.
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point out to the edge of the unit square. An
        // eighth of a turn lands exactly on a corner, whatever the shape of the area, because the
        // square is stretched to it afterwards.
        const Vec2 uv = kCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        vertices.push_back({area.Min() + area.Size() * uv, uv, color});
        // Vertex 0 is the middle, so corner n is vertex n + 1.
        if (corner > 0) indices.insert(indices.end(), {0, corner, corner + 1});
    }
    brush.painter.DrawMesh(brush.toScreen, picture, vertices, indices, blend);
}

}  // namespace

Image& Image::Tinted(Color tint) {
    color = tint;
    return *this;
}

Image& Image::Fitting(Fit how) {
    fit = how;
    return *this;
}

Image& Image::Filling(FillDirection direction, float amount) {
    fillDirection = direction;
    fillAmount = amount;
    return *this;
}

Image& Image::BorderScale(float scale) {
    borderScale = scale;
    return *this;
}

float Image::MeasureWidth() const {
    const Vec2 own = picture.GetSize();
    // With a set height, the width follows the picture: 200 by 100 at a height of 50 gives 100. A
    // negative height is one that is not set. Bordered pictures stretch, so they keep their own
    // width.
    return picture && !picture.HasBorders() && size.y >= 0 ? size.y * own.x / own.y : own.x;
}

float Image::MeasureHeight(float width) const {
    const Vec2 own = picture.GetSize();
    return picture && !picture.HasBorders() ? width * own.y / own.x : own.y;
}

Rect Image::GetPictureArea() const {
    const Rect area = GetRect();
    if (!picture || picture.HasBorders() || fit == Fit::Stretch) return area;
    const Vec2 own = picture.GetSize();
    const Vec2 scales{area.width / own.x, area.height / own.y};
    // For a 200 by 100 picture in a box of 100 by 100 the scales are 0.5 and 1: Contain gives 100
    // by 50, Cover gives 200 by 100, which sticks out and is clipped in Draw.
    const float scale = fit == Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    return Rect::Around(area.Center(), own * scale);
}

void Image::Draw(const Brush& brush) {
    const Rect area = GetPictureArea();
    const float amount = Clamp01(fillAmount);
    // Written as a negation, the amount test also stops a NaN.
    if ((!picture && !isSolid) || area.IsEmpty() || !(amount > 0) || color.a <= 0) return;

    Painter& painter = brush.painter;
    const Color shade = color * brush.tint;
    const Blend blend = glows ? Blend::Additive : Blend::Normal;
    const bool turns = fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::CounterClockwise;
    const Rect part = GetFilledPart(area, fillDirection, amount);
    if (turns && amount < 1) {
        DrawSector(brush, picture, area, fillDirection == FillDirection::Clockwise ? amount : -amount, shade, blend);
    } else if (!picture) {
        painter.Fill(brush.toScreen, part, shade, blend);
    } else if (picture.HasBorders()) {
        // Slices into the smaller part instead of clipping, so a half-filled bar still shows its
        // borders at both ends.
        painter.DrawSliced(brush.toScreen, picture, part, shade, borderScale, blend);
    } else if (amount < 1 || fit == Fit::Cover) {
        // The picture is still drawn over its whole area, so a partial fill crops it rather than
        // squashing it. The box's own rectangle cuts off what Cover lets stick out.
        painter.PushClip(brush.toScreen, part.Intersection(GetRect()));
        painter.Draw(brush.toScreen, picture, area, shade, blend);
        painter.PopClip();
    } else {
        painter.Draw(brush.toScreen, picture, area, shade, blend);
    }
}

Image& AddSolid(Parent parent, std::string name, Color color) {
    Image& image = AddImage(parent, std::move(name)).Tinted(color).Fill();
    // Without this, Draw would return early for want of a picture.
    image.isSolid = true;
    return image;
}

}  // namespace rt::ui
