#pragma once

#include <span>
#include <vector>

#include "runtime/core/Math.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/render/TextLayout.hpp"

namespace rt {

class Atlas;
class Batcher;
struct Patch;

enum class Blend {
    Normal,
    Additive,  ///< Adds light: glows, sparks, flashes.
};

/// A corner of a mesh.
struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< In the picture: (0, 0) is its bottom left and (1, 1) its top right.
    Color color;
};

/// Draws shapes, pictures and text in the order of the calls, in as few batches as it can. Every call takes the
/// mapping from its own coordinates to screen pixels (y up), and pictures and text are sharp under that mapping.
class Painter {
public:
    Painter(Batcher& batcher, Atlas& atlas);

    /// Multiplies the alpha of everything drawn.
    float opacity = 1;

    void Fill(const Affine& toScreen, const Rect& area, Color color, Blend blend = Blend::Normal);
    void FillGradient(const Affine& toScreen, const Rect& area, Color bottom, Color top);

    /// At its own size, with its pivot at the origin.
    void Draw(const Affine& toScreen, Picture picture, Color tint = kWhite, Blend blend = Blend::Normal);

    /// Stretched over `area`.
    void Draw(const Affine& toScreen, Picture picture, const Rect& area, Color tint = kWhite,
              Blend blend = Blend::Normal);

    /// Stretched over `area` between its borders, which are drawn at `borderScale` units to a pixel of the picture,
    /// or smaller if the area is too small for them. A picture without borders is simply stretched.
    void DrawSliced(const Affine& toScreen, Picture picture, const Rect& area, Color tint = kWhite,
                    float borderScale = 1, Blend blend = Blend::Normal);

    /// Triangles, three indices each. With no picture they show the vertices' colours alone.
    void DrawMesh(const Affine& toScreen, Picture picture, std::span<const Vertex> vertices,
                  std::span<const int> indices, Blend blend = Blend::Normal);

    /// With the block's bottom left at `corner`.
    void DrawText(const Affine& toScreen, const TextLayout& text, Vec2 corner, const TextPaint& paint);

    /// Until the matching `PopClip`, draws only inside the upright box around `area` and inside earlier clips.
    void PushClip(const Affine& toScreen, const Rect& area);
    void PopClip();

    /// Whether any of `area` could show: lets a caller skip work.
    bool IsVisible(const Affine& toScreen, const Rect& area) const;

private:
    void AddQuad(const Affine& toScreen, const Rect& area, const Patch& patch, const Rect& part, Color color,
                 Blend blend);
    void DrawGlyphs(const Affine& toScreen, const TextLayout& text, Vec2 corner, Color color, float outlineWidth);

    Batcher& batcher_;
    Atlas& atlas_;
    std::vector<Rect> clips_;
};

}  // namespace rt
