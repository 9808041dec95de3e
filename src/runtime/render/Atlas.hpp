#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

#include "runtime/render/Batcher.hpp"
#include "runtime/render/ShelfPacker.hpp"

namespace rt {

/// Where a rasterised picture or glyph lies. One without a texture shows nothing.
struct Patch {
    SDL_Texture* texture = nullptr;
    Vec2 uvBottomLeft;
    Vec2 uvSpan;  ///< To the top right.
    Rect bounds;  ///< Of a glyph: its pixels around the start of its baseline.
    /// Of a picture: the part that shows, as a share of it from the bottom left. Drawing only that saves the fill.
    Rect ink{0, 0, 1, 1};

    Vec2 ToTexture(Vec2 uv) const { return uvBottomLeft + uv * uvSpan; }
};

/// Rasterises pictures and glyphs on demand and keeps them in textures: small ones on shared pages, so that they
/// batch, and large ones alone. Scales go in steps of √2 from a base scale, at which things are drawn pixel for
/// pixel; so whatever grows or shrinks on screen is rasterised a few times and not in every frame.
class Atlas {
public:
    struct Options {
        /// Rasterises what is drawn out of view too, so that nothing stutters when it comes into view.
        bool preparesHidden = false;
        /// Rasterises small pictures one step finer: they stay crisp when turned or between pixels.
        bool oversamples = false;
        /// Frees what has not been drawn for a while, once much has gathered.
        bool trims = false;
        /// Has few small pictures, most of its own being large: its pages are half the side.
        bool fewOnPages = false;
    };

    Atlas(Batcher& batcher, Options options) : options(options), batcher_(batcher) {}

    const Options options;

    /// `baseScale` is in screen pixels to a picture's pixel. A new one is taken on once it has stood for a moment,
    /// so that dragging the window's edge stays smooth.
    void BeginFrame(float baseScale);
    void Clear();
    /// Frees the large pictures that have been drawn so far: those of a screen that is gone. What is still in use
    /// comes back when it is next drawn.
    void ReleaseLarge();

    /// The step at which something drawn at `scale` is rasterised.
    float RoundScale(float scale) const { return ScaleOfStep(StepOf(scale)); }

    const Patch& GetPicture(Picture picture, float scale);
    /// Starts rasterising a picture on a thread of its own, so that it is ready when it is first drawn at `scale`.
    /// Once it is, it is stored in the next frame's beginning, one picture a frame.
    void Prepare(Picture picture, float scale);
    const Patch& GetGlyph(const TextLayout::Glyph& glyph, int pixelSize, int outline);
    /// Plain white, on the page that was used last.
    const Patch& GetWhite();

private:
    struct Page {
        SdlPtr<SDL_Texture> texture;
        int side;
        ShelfPacker packer;
        Patch white;
    };

    struct Entry {
        Patch patch;
        std::size_t page = 0;
        SdlPtr<SDL_Texture> ownTexture;
        int ownPixels = 0;
        std::uint64_t lastUse = 0;  ///< 0 until it is drawn.
        std::future<SdlPtr<SDL_Surface>> rasterising;
    };

    static std::uint64_t KeyOf(Picture picture, int step);
    std::future<SdlPtr<SDL_Surface>> Rasterise(Picture picture, int step, std::launch policy) const;
    void Finish(Entry& entry);
    void FinishOnePrepared();
    int StepOf(float scale) const;
    float ScaleOfStep(int step) const;
    int PageSide() const;
    void Trim();
    void AddPage();
    const Patch& Use(Entry& entry);
    void Store(Entry& entry, const SDL_Surface& surface, const SDL_Rect& part);

    Batcher& batcher_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, Entry> pictures_;
    std::unordered_map<std::uint64_t, Entry> glyphs_;
    std::vector<std::uint64_t> preparing_;
    std::size_t lastPage_ = 0;
    float baseScale_ = 0;
    float wantedScale_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t wantedSince_ = 0;
};

}  // namespace rt
