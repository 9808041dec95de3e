/*
 * Queues triangles and draws them with SDL in runs that share a texture and a blend mode.
 * `AddTriangles` appends to the run until either one differs, and `Flush` sends it; the last run
 * of a frame waits until someone flushes. Whether the renderer takes premultiplied colours is
 * settled on construction, and both `Upload` and `Encode` go by it, so that textures and vertices
 * agree. Positions come in with y up and are turned over here.
 */
#include "runtime/render/Batcher.hpp"

#include <fmt/core.h>

namespace rt {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }

}  // namespace

// Setting the draw mode doubles as the test: SDL refuses a custom mode that the renderer does not
// support. The mode has to be composed before it.
Batcher::Batcher(SDL_Renderer& renderer)
    : renderer_(renderer),
      premultipliedMode_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      premultiplies_(SDL_SetRenderDrawBlendMode(&renderer, premultipliedMode_) == 0) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) == 0 && info.max_texture_width > 0) {
        largestTextureSide_ = std::min({largestTextureSide_, info.max_texture_width, info.max_texture_height});
    }
}

SdlPtr<SDL_Texture> Batcher::MakeTexture(int width, int height) const {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw DisplayError(fmt::format("Cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Batcher::Upload(SDL_Texture& texture, const SDL_Rect& place, std::span<SDL_Color> pixels) const {
    if (premultiplies_) {
        for (SDL_Color& pixel : pixels) {
            if (pixel.a == 255) continue;
            // A red of 200 at alpha 128 becomes 100.
            pixel.r = static_cast<Uint8>(pixel.r * pixel.a / 255);
            pixel.g = static_cast<Uint8>(pixel.g * pixel.a / 255);
            pixel.b = static_cast<Uint8>(pixel.b * pixel.a / 255);
        }
    }
    // The pitch assumes rows without gaps, so `pixels` needs `place.w * place.h` entries.
    SDL_UpdateTexture(&texture, &place, pixels.data(), place.w * static_cast<int>(sizeof(SDL_Color)));
}

void Batcher::BeginFrame(Vec2 screenSize, Color background) {
    stats = {};
    screenHeight_ = screenSize.y;
    SetClip(std::nullopt);
    SDL_SetRenderDrawColor(&renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(&renderer_);
}

void Batcher::SetClip(const std::optional<Rect>& clip) {
    // What is queued belongs under the old clip.
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        return;
    }
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not the size, so neighbouring clips meet: 10.4 to 20.6 becomes 10 and a
    // width of 11.
    const int left = round(clip->x);
    const int top = round(screenHeight_ - clip->Max().y);
    const SDL_Rect pixels{left, top, std::max(round(clip->Max().x) - left, 0),
                          std::max(round(screenHeight_ - clip->y) - top, 0)};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

SDL_Color Batcher::Encode(Color color, Blend blend) const {
    if (premultiplies_) {
        const float alpha = Clamp01(color.a);
        // With alpha 0 the premultiplied mode keeps all of what is beneath and adds the colour to
        // it, so both blends share one mode.
        color = (color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha);
    }
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Batcher::AddTriangles(SDL_Texture* texture, Blend blend, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    const SDL_BlendMode straightMode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = premultiplies_ ? premultipliedMode_ : straightMode;
    if (texture != texture_ || mode != mode_) {
        Flush();
        texture_ = texture;
        mode_ = mode;
    }

    // Taken after the flush, which empties the list. With 4 vertices queued, index 0 becomes 4.
    const int first = static_cast<int>(vertices_.size());
    for (const int index : indices) indices_.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        vertices_.push_back({{vertex.position.x, screenHeight_ - vertex.position.y},
                             Encode(vertex.color, blend),
                             {vertex.uv.x, vertex.uv.y}});
    }
}

void Batcher::Flush() {
    if (!indices_.empty()) {
        SDL_SetTextureBlendMode(texture_, mode_);
        SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        if (recording) recording->push_back({texture_, mode_, vertices_, indices_});
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace rt
