/*
 * Turns rectangles, pictures, meshes and text into textured triangles in screen pixels and hands
 * them to the batcher. Each draw first drops what cannot show, then asks the atlas for a patch at
 * the scale it will have on the screen, and last maps positions through the transform and picture
 * coordinates through the patch. The stack of clips serves both the batcher and the visibility
 * test. The painter's opacity is multiplied into vertex alpha just before triangles are added, so
 * callers pass colours without it.
 */
#include "runtime/render/Painter.hpp"

#include <array>

#include "runtime/render/Atlas.hpp"
#include "runtime/render/Screen.hpp"

namespace rt {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kSmallestGlyph = 4;
constexpr int kLargestGlyph = 512;

/// Counter-clockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& area) {
    return {area.Min(), Vec2{area.Max().x, area.y}, area.Max(), Vec2{area.x, area.Max().y}};
}

// The upright box around the transformed area. A 2 by 1 area turned by 90 degrees has edges (0, 2)
// and (-1, 0), so its box is 1 by 2.
Rect BoxAround(const Affine& toScreen, const Rect& area) {
    const Vec2 across = toScreen.xAxis * area.width;
    const Vec2 up = toScreen.yAxis * area.height;
    return Rect::Around(toScreen.Apply(area.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

/// Screen pixels to a unit, along the axis that is stretched more.
float ScaleOf(const Affine& toScreen, Vec2 stretch = {1, 1}) {
    return std::sqrt(
        std::max((toScreen.xAxis * stretch.x).LengthSquared(), (toScreen.yAxis * stretch.y).LengthSquared()));
}

/// The four cuts along one axis of a sliced picture: where they are drawn, and where they are in the picture.
struct Cuts {
    std::array<float, 4> drawn;
    std::array<float, 4> source;

    // A picture 40 long with borders of 10, drawn from 0 over 100 at border scale 2, is cut at 0,
    // 20, 80, 100 on the screen side and at 0, 0.25, 0.75, 1 in the picture.
    Cuts(float start, float length, float pictureLength, float firstBorder, float lastBorder, float borderScale)
        : drawn{start, start + firstBorder * borderScale, start + length - lastBorder * borderScale, start + length},
          source{0, firstBorder / pictureLength, 1 - lastBorder / pictureLength, 1} {}
};

/// The picture's scale at which a mesh shows it, judged by its first triangle that has an area.
float ScaleOfMesh(const Affine& toScreen, Picture picture, std::span<const Vertex> vertices,
                  std::span<const int> indices) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vertex& a = vertices[indices[first]];
        const Vertex& b = vertices[indices[first + 1]];
        const Vertex& c = vertices[indices[first + 2]];
        // Two edges of the triangle, in picture pixels.
        const Affine inPicture{(b.uv - a.uv) * picture.GetSize(), (c.uv - a.uv) * picture.GetSize()};
        // The determinant is twice the triangle's area. Below 1 the triangle is too slim to invert
        // reliably, so the next one is tried.
        if (std::abs(inPicture.xAxis.x * inPicture.yAxis.y - inPicture.xAxis.y * inPicture.yAxis.x) < 1) continue;
        // Read from the right: picture pixels to triangle edges, edges to mesh units, mesh units
        // to the screen.
        return ScaleOf(toScreen * Affine{b.position - a.position, c.position - a.position} * inPicture.Inverse());
    }
    return ScaleOf(toScreen);
}

}  // namespace

// The whole screen is the lowest clip and is never popped, so `clips_.back()` is valid at any
// time.
Painter::Painter(Batcher& batcher, Atlas& atlas)
    : batcher_(batcher), atlas_(atlas), clips_{Rect::Between({}, GetScreen().size)} {}

// Tests the bounding box, so a turned area may pass although only its box touches the clip.
bool Painter::IsVisible(const Affine& toScreen, const Rect& area) const {
    return BoxAround(toScreen, area).Overlaps(clips_.back());
}

void Painter::PushClip(const Affine& toScreen, const Rect& area) {
    // Cut down to the clip around it, so a nested clip can only narrow what is seen. A turned area
    // clips by its upright box.
    clips_.push_back(BoxAround(toScreen, area).Intersection(clips_.back()));
    batcher_.SetClip(clips_.back());
}

void Painter::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
    batcher_.SetClip(clips_.back());
}

void Painter::AddQuad(const Affine& toScreen, const Rect& area, const Patch& patch, const Rect& part, Color color,
                      Blend blend) {
    if (!patch.texture) return;
    // Quads get the opacity here, so callers must not multiply it in as well.
    color.a *= opacity;
    const std::array<Vec2, 4> corners = CornersOf(area);
    const std::array<Vec2, 4> uvs = CornersOf(part);
    std::array<Vertex, 4> vertices;
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        vertices[corner] = {toScreen.Apply(corners[corner]), patch.ToTexture(uvs[corner]), color};
    }
    batcher_.AddTriangles(patch.texture, blend, vertices, kQuadIndices);
}

void Painter::Fill(const Affine& toScreen, const Rect& area, Color color, Blend blend) {
    if (color.a * opacity <= 0 || !IsVisible(toScreen, area)) return;
    AddQuad(toScreen, area, atlas_.GetWhite(), kWholePicture, color, blend);
}

void Painter::FillGradient(const Affine& toScreen, const Rect& area, Color bottom, Color top) {
    const std::array<Vec2, 4> corners = CornersOf(area);
    const std::array<Vertex, 4> vertices{
        {{corners[0], {}, bottom}, {corners[1], {}, bottom}, {corners[2], {}, top}, {corners[3], {}, top}}};
    // Without a picture the mesh is drawn in plain white, which leaves just the vertex colours,
    // blended from bottom to top.
    DrawMesh(toScreen, {}, vertices, kQuadIndices);
}

void Painter::Draw(const Affine& toScreen, Picture picture, Color tint, Blend blend) {
    Draw(toScreen, picture, picture.GetBounds(), tint, blend);
}

void Painter::Draw(const Affine& toScreen, Picture picture, const Rect& area, Color tint, Blend blend) {
    if (!picture || tint.a * opacity <= 0) return;
    const bool visible = IsVisible(toScreen, area);
    // An atlas that prepares hidden pictures still has to be asked for the patch, so that the
    // picture is ready when it comes into view.
    if (!visible && !atlas_.options.preparesHidden) return;

    // Units per picture pixel: 100 pixels over 2 units give 0.02, which at 50 screen pixels a unit
    // is a scale of 1.
    const Vec2 stretch{area.width / picture.GetSize().x, area.height / picture.GetSize().y};
    const Patch& patch = atlas_.GetPicture(picture, ScaleOf(toScreen, stretch));
    if (!visible) return;
    const Rect& ink = patch.ink;
    // Only the ink is drawn, and the same fractions place it on the screen and in the picture, so
    // it stays where the full picture would show it. Ink from 0.2 with width 0.5, in an area at 10
    // that is 100 wide, is drawn from 30 to 80.
    const Rect shown{area.x + ink.x * area.width, area.y + ink.y * area.height, ink.width * area.width,
                     ink.height * area.height};
    AddQuad(toScreen, shown, patch, ink, tint, blend);
}

void Painter::DrawSliced(const Affine& toScreen, Picture picture, const Rect& area, Color tint, float borderScale,
                         Blend blend) {
    if (!picture.HasBorders()) return Draw(toScreen, picture, area, tint, blend);
    if (area.IsEmpty() || tint.a * opacity <= 0 || !IsVisible(toScreen, area)) return;

    const Borders& borders = picture.GetBorders();
    const Vec2 size = picture.GetSize();
    // Borders that do not fit are shrunk until they just meet: 40 of borders in a length of 30
    // give a scale of 0.75. Each axis shrinks by itself.
    const auto shrunkToFit = [borderScale](float length, float bothBorders) {
        return bothBorders * borderScale > length ? length / bothBorders : borderScale;
    };
    const Cuts columns(area.x, area.width, size.x, borders.left, borders.right,
                       shrunkToFit(area.width, borders.left + borders.right));
    const Cuts rows(area.y, area.height, size.y, borders.bottom, borders.top,
                    shrunkToFit(area.height, borders.bottom + borders.top));

    // Rasterised for the scale of the borders, not of the stretched middle.
    const Patch& patch = atlas_.GetPicture(picture, ScaleOf(toScreen) * borderScale);
    if (!patch.texture) return;
    // The grid goes straight to the batcher and not through `AddQuad`, so the opacity is applied
    // here.
    tint.a *= opacity;

    // One grid of shared vertices: separate quads would leave cracks where their edges round differently.
    std::array<Vertex, 16> grid;
    std::array<int, 9 * kQuadIndices.size()> indices;
    auto nextIndex = indices.begin();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int at = row * 4 + column;
            grid[at] = {toScreen.Apply({columns.drawn[column], rows.drawn[row]}),
                        patch.ToTexture({columns.source[column], rows.source[row]}), tint};
            // The last row and column only supply vertices; the other nine start a cell.
            if (row == 3 || column == 3) continue;
            // Counter-clockwise like `CornersOf`, with 4 vertices to a row: the cell at 5 has
            // corners 5, 6, 10 and 9.
            const std::array cell{at, at + 1, at + 5, at + 4};
            for (const int corner : kQuadIndices) *nextIndex++ = cell[corner];
        }
    }
    batcher_.AddTriangles(patch.texture, blend, grid, indices);
}

void Painter::DrawMesh(const Affine& toScreen, Picture picture, std::span<const Vertex> vertices,
                       std::span<const int> indices, Blend blend) {
    // The mesh's extent is not tested; only an empty clip or no opacity ends the draw early.
    if (opacity <= 0 || clips_.back().IsEmpty()) return;
    const Patch& patch =
        picture ? atlas_.GetPicture(picture, ScaleOfMesh(toScreen, picture, vertices, indices)) : atlas_.GetWhite();
    if (!patch.texture) return;

    std::vector<Vertex> placed(vertices.begin(), vertices.end());
    for (Vertex& vertex : placed) {
        vertex.position = toScreen.Apply(vertex.position);
        // Clamped, because a coordinate outside the picture would read whatever lies next to it on
        // the atlas page.
        vertex.uv = patch.ToTexture({Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)});
        vertex.color.a *= opacity;
    }
    batcher_.AddTriangles(patch.texture, blend, placed, indices);
}

void Painter::DrawText(const Affine& toScreen, const TextLayout& text, Vec2 corner, const TextPaint& paint) {
    // Glyphs may reach out of the layout's box, so the visibility test allows a font size and the
    // outline on each side.
    const Vec2 overhang = Vec2{1, 1} * (text.GetFontSize() + paint.outlineWidth);
    const Rect reach = Rect::Between(corner - overhang, corner + text.GetSize() + overhang);
    if (text.GetGlyphs().empty() || paint.color.a * opacity <= 0 || !IsVisible(toScreen, reach)) return;

    // Neighbouring outlines overlap, which shows when they fade; fading them sooner hides it.
    const float fade = paint.color.a * paint.color.a * opacity;
    // `AddQuad` multiplies by the opacity once more, so the outline gets the square of the glyphs'
    // full fade: with alpha and opacity both 0.5, glyphs have 0.25 and the outline 0.0625 of its
    // own alpha.
    const Color outline = paint.outlineColor.WithAlpha(paint.outlineColor.a * fade);
    // Shadow, outline and glyphs are drawn in this order so that each covers the one before.
    if (paint.shadowDrop != 0) {
        DrawGlyphs(toScreen, text, corner - Vec2{0, paint.shadowDrop}, outline, paint.outlineWidth);
    }
    if (paint.outlineWidth > 0) DrawGlyphs(toScreen, text, corner, outline, paint.outlineWidth);
    DrawGlyphs(toScreen, text, corner, paint.color, 0);
}

void Painter::DrawGlyphs(const Affine& toScreen, const TextLayout& text, Vec2 corner, Color color, float outlineWidth) {
    const float scale = ScaleOf(toScreen);
    const float fontSize = text.GetFontSize();
    const int pixelSize =
        std::clamp<int>(std::lround(fontSize * atlas_.RoundScale(scale)), kSmallestGlyph, kLargestGlyph);
    const float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    // An outline that is asked for is at least one pixel wide, since 0 means the glyph itself:
    // 0.02 units at 0.05 units a pixel round to 0 and become 1.
    const int outline = outlineWidth > 0 ? std::clamp<int>(std::lround(outlineWidth / unitsPerPixel), 1, pixelSize) : 0;

    // Upright text at the size it was rasterised for is copied pixel for pixel.
    const bool upright = NearlyEqual(toScreen.xAxis.x, scale) && NearlyEqual(toScreen.yAxis.y, scale);
    // Rounding to whole pixels moves the size by up to 0.5, which the tolerance just admits; a
    // size changed further by the atlas or the limits is scaled instead.
    const bool exact = upright && std::abs(fontSize * scale - static_cast<float>(pixelSize)) <= 0.51f;

    for (const TextLayout::Glyph& glyph : text.GetGlyphs()) {
        const Vec2 origin = toScreen.Apply(corner + glyph.origin);
        // Patch bounds are in glyph pixels around the origin. The exact case keeps them at scale 1
        // and rounds the origin to a whole pixel, so texels and screen pixels line up; otherwise
        // each pixel is scaled and turned with the text.
        const Affine place = exact ? Affine::Place({std::round(origin.x), std::round(origin.y)})
                                   : Affine{toScreen.xAxis * unitsPerPixel, toScreen.yAxis * unitsPerPixel, origin};
        const Patch& patch = atlas_.GetGlyph(glyph, pixelSize, outline);
        AddQuad(place, patch.bounds, patch, kWholePicture, color, Blend::Normal);
    }
}

}  // namespace rt
