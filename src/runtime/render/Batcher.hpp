#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/render/Display.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/render/Sdl.hpp"

namespace rt {

/// The triangles of one call to SDL, as it received them.
struct DrawCall {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// Gathers triangles and hands them to SDL, one call for each run that shares a texture.
///
/// Where the renderer can, colours are premultiplied by their alpha. Edges then filter without dark fringes, and
/// added light is just colour without alpha, so it joins the same batch. The software renderer cannot.
class Batcher {
public:
    explicit Batcher(SDL_Renderer& renderer);

    FrameStats stats;
    /// While set, receives a copy of every call: what a frame costs without the painting is measured from it.
    std::vector<DrawCall>* recording = nullptr;

    int GetLargestTextureSide() const { return largestTextureSide_; }
    SdlPtr<SDL_Texture> MakeTexture(int width, int height) const;
    /// `pixels` are straight colours, row by row, and may be changed.
    void Upload(SDL_Texture& texture, const SDL_Rect& place, std::span<SDL_Color> pixels) const;

    void BeginFrame(Vec2 screenSize, Color background);

    /// In screen pixels.
    void SetClip(const std::optional<Rect>& clip);

    /// Positions are screen pixels, and the texture coordinates are the texture's own.
    void AddTriangles(SDL_Texture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices);

    void Flush();

private:
    SDL_Color Encode(Color color, Blend blend) const;

    SDL_Renderer& renderer_;
    SDL_BlendMode premultipliedMode_;
    bool premultiplies_;
    int largestTextureSide_ = 8192;
    float screenHeight_ = 0;

    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace rt
