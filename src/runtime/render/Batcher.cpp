#include "runtime/render/Batcher.hpp"

#include <fmt/core.h>

namespace rt {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }

}  // namespace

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
            pixel.r = static_cast<Uint8>(pixel.r * pixel.a / 255);
            pixel.g = static_cast<Uint8>(pixel.g * pixel.a / 255);
            pixel.b = static_cast<Uint8>(pixel.b * pixel.a / 255);
        }
    }
    SDL_UpdateTexture(&texture, &place, pixels.data(), place.w * static_cast<int>(sizeof(SDL_Color)));
}

void Batcher::BeginFrame(Vec2 screenSize, Color background) {
    stats = {};
    screenHeight_ = screenSize.y;
    clip_.reset();
    runs_.clear();
    vertices_.clear();
    indices_.clear();
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(&renderer_);
}

void Batcher::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        clip_.reset();
        return;
    }
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(clip->x);
    const int top = round(screenHeight_ - clip->Max().y);
    clip_ = SDL_Rect{left, top, std::max(round(clip->Max().x) - left, 0),
                     std::max(round(screenHeight_ - clip->y) - top, 0)};
}

SDL_Color Batcher::Encode(Color color, Blend blend) const {
    if (premultiplies_) {
        const float alpha = Clamp01(color.a);
        color = (color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha);
    }
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Batcher::AddTriangles(SDL_Texture* texture, Blend blend, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    const SDL_BlendMode straightMode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = premultiplies_ ? premultipliedMode_ : straightMode;
    const auto sameClip = [this](const Run& run) {
        return run.clip.has_value() == clip_.has_value() && (!clip_ || SDL_RectEquals(&*run.clip, &*clip_));
    };
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().mode != mode || !sameClip(runs_.back())) {
        runs_.push_back({texture, mode, clip_, vertices_.size(), indices_.size()});
    }

    const int first = static_cast<int>(vertices_.size() - runs_.back().firstVertex);
    for (const int index : indices) indices_.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        vertices_.push_back({{vertex.position.x, screenHeight_ - vertex.position.y},
                             Encode(vertex.color, blend),
                             {vertex.uv.x, vertex.uv.y}});
    }
}

void Batcher::Send(const Run& run, std::size_t endVertex, std::size_t endIndex) {
    if (endIndex == run.firstIndex) return;
    const std::span<const SDL_Vertex> vertices(vertices_.begin() + static_cast<std::ptrdiff_t>(run.firstVertex),
                                               vertices_.begin() + static_cast<std::ptrdiff_t>(endVertex));
    const std::span<const int> indices(indices_.begin() + static_cast<std::ptrdiff_t>(run.firstIndex),
                                       indices_.begin() + static_cast<std::ptrdiff_t>(endIndex));
    SDL_RenderSetClipRect(&renderer_, run.clip ? &*run.clip : nullptr);
    SDL_SetTextureBlendMode(run.texture, run.mode);
    SDL_RenderGeometry(&renderer_, run.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (recording) {
        recording->push_back(
            {run.texture, run.mode, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indices.size() / 3);
}

void Batcher::Flush() {
    for (std::size_t index = 0; index < runs_.size(); ++index) {
        const bool isLast = index + 1 == runs_.size();
        Send(runs_[index], isLast ? vertices_.size() : runs_[index + 1].firstVertex,
             isLast ? indices_.size() : runs_[index + 1].firstIndex);
    }
    runs_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace rt
