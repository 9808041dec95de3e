/*
 * Turns pictures and glyphs into texture patches and caches them by key. A request makes an entry
 * if there is none, rasterises it and has `Store` put the pixels on a shared page or in a texture
 * of their own. Pictures may also be rasterised ahead on other threads, but the uploads stay with
 * the caller's. `BeginFrame` has to come first: it sets the base scale that steps are counted from
 * and the frame number by which entries age.
 */
#include "runtime/render/Atlas.hpp"

#include <array>
#include <future>

#include "runtime/core/Fault.hpp"
#include "runtime/render/Fonts.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/render/Svg.hpp"

namespace rt {
namespace {

// Two steps double the scale, so the range is from 1/16 of the base scale to 8 times it.
constexpr int kLowestStep = -8;
constexpr int kHighestStep = 6;
/// The share of a step by which a picture may be enlarged, about a tenth of its size, before the next step is taken.
constexpr float kStepTolerance = 0.3f;

constexpr std::uint64_t kFramesToSettle = 15;
constexpr std::uint64_t kFramesBetweenTrims = 300;
constexpr std::size_t kPagesKept = 3;
constexpr float kScreensKept = 8;

/// Around each patch, so that filtering never reaches its neighbour.
constexpr int kMargin = 1;

// The pitch is in bytes, so the row is found in bytes first. Pixels must be four bytes in
// `SDL_Color` order.
const SDL_Color& PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const SDL_Color*>(row)[x];
}

/// `part` of the surface, with its edge pixels repeated in the margin.
std::vector<SDL_Color> CopyWithMargin(const SDL_Surface& surface, const SDL_Rect& part) {
    std::vector<SDL_Color> pixels;
    pixels.reserve(static_cast<std::size_t>(part.w + 2 * kMargin) * (part.h + 2 * kMargin));
    for (int y = -kMargin; y < part.h + kMargin; ++y) {
        const SDL_Color* row = &PixelAt(surface, part.x, part.y + std::clamp(y, 0, part.h - 1));
        pixels.insert(pixels.end(), kMargin, row[0]);
        pixels.insert(pixels.end(), row, row + part.w);
        pixels.insert(pixels.end(), kMargin, row[part.w - 1]);
    }
    return pixels;
}

/// The box around the pixels that show, with one clear pixel to spare where there is one; empty if none shows.
SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        int left = 0;
        int right = surface.w - 1;
        while (left <= right && PixelAt(surface, left, y).a == 0) ++left;
        while (left <= right && PixelAt(surface, right, y).a == 0) --right;
        if (left > right) continue;
        const SDL_Rect row{left - 1, y - 1, right - left + 3, 3};
        SDL_UnionRect(&ink, &row, &ink);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_IntersectRect(&ink, &whole, &ink);
    return ink;
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// `place` includes the margin.
Patch PatchAt(SDL_Texture& texture, Vec2 textureSize, const SDL_Rect& place) {
    // Texture rows run down, so the span's height is negative. A place of {10, 20, 6, 8} starts at
    // (11, 27) and spans (4, -6), which ends at (15, 21), all inside the margin.
    const Vec2 perPixel{1 / textureSize.x, 1 / textureSize.y};
    return {&texture, ToVec2(place.x + kMargin, place.y + place.h - kMargin) * perPixel,
            ToVec2(place.w - 2 * kMargin, 2 * kMargin - place.h) * perPixel};
}

}  // namespace

void Atlas::BeginFrame(float baseScale) {
    ++frame_;
    if (baseScale != wantedScale_) {
        wantedScale_ = baseScale;
        wantedSince_ = frame_;
    }
    const bool empty = pictures_.empty() && glyphs_.empty();
    // Entries are keyed by steps from the base scale, so none may outlive a change of it. With
    // nothing cached, the new scale is taken at once.
    if (baseScale_ != wantedScale_ && (empty || frame_ - wantedSince_ >= kFramesToSettle)) {
        Clear();
        baseScale_ = wantedScale_;
    }
    if (options.trims && frame_ % kFramesBetweenTrims == 0) Trim();
    // One a frame, so that the frames keep coming.
    FinishOnePrepared();
}

// Patches point into the pages' textures, so entries and pages go together. Dropping a future from
// `std::async` that is still running waits for its thread.
void Atlas::Clear() {
    preparing_.clear();
    pictures_.clear();
    glyphs_.clear();
    pages_.clear();
    lastPage_ = 0;
}

void Atlas::ReleaseLarge() {
    // A `lastUse` of 0 spares pictures that were prepared but not yet drawn.
    std::erase_if(pictures_, [](const auto& item) { return item.second.ownTexture && item.second.lastUse > 0; });
}

void Atlas::Trim() {
    // Room on a page cannot be given back piece by piece; what is still in use returns with the next frame.
    if (pages_.size() > kPagesKept) return Clear();

    float ownPixels = 0;
    for (const auto& [key, entry] : pictures_) ownPixels += static_cast<float>(entry.ownPixels);
    if (ownPixels < kScreensKept * GetScreen().size.x * GetScreen().size.y) return;
    // Pictures stored but never drawn count as idle since frame 0, so they go too.
    std::erase_if(pictures_, [this](const auto& item) {
        return item.second.ownTexture && frame_ - item.second.lastUse >= kFramesBetweenTrims;
    });
}

int Atlas::StepOf(float scale) const {
    // At 1.1 times the base scale this is ceil(0.28 - 0.3), step 0; at 1.2 times it is ceil(0.53 -
    // 0.3), step 1, which is rasterised at 1.41 times.
    const float step = std::ceil(2 * std::log2(scale / baseScale_) - kStepTolerance);
    // A scale of 0 gives minus infinity, which fails the comparison and so never reaches the cast
    // to int.
    return step > kLowestStep ? static_cast<int>(std::min<float>(step, kHighestStep)) : kLowestStep;
}

float Atlas::ScaleOfStep(int step) const { return baseScale_ * std::exp2(static_cast<float>(step) / 2); }

int Atlas::PageSide() const {
    // A page holds about the same pictures at every screen size.
    const int side = static_cast<int>(std::ceil(GetScreen().size.y / 360)) * 1024;
    return std::min(std::max(side, 2048), batcher_.GetLargestTextureSide());
}

const Patch& Atlas::Use(Entry& entry) {
    entry.lastUse = frame_;
    // `GetWhite` then answers from the same texture, so plain shapes can join the batch.
    if (entry.patch.texture && !entry.ownTexture) lastPage_ = entry.page;
    return entry.patch;
}

// The low byte holds the step, negative ones wrapped: -8 becomes 248, apart from 0 to 6.
std::uint64_t Atlas::KeyOf(Picture picture, int step) {
    return static_cast<std::uint64_t>(picture.GetId()) << 8 | static_cast<std::uint8_t>(step);
}

std::future<SdlPtr<SDL_Surface>> Atlas::Rasterise(Picture picture, int step, std::launch policy) const {
    const float longestSide = std::max(picture.GetSize().x, picture.GetSize().y);
    const bool isSmall = longestSide * ScaleOfStep(step) < static_cast<float>(PageSide()) / 10;
    // Leaves room for the margin, so that even the largest picture fits a texture of its own.
    const float largestScale = static_cast<float>(batcher_.GetLargestTextureSide() - 2 * kMargin) / longestSide;
    const float rasterScale = std::min(ScaleOfStep(options.oversamples && isSmall ? step + 1 : step), largestScale);
    const auto toPixels = [rasterScale](float side) { return std::max<int>(std::lround(side * rasterScale), 1); };
    // Sizes are worked out before the task starts, so it never reads the atlas. A deferred task
    // runs inside `get`.
    return std::async(policy, [path = picture.GetPath(), width = toPixels(picture.GetSize().x),
                               height = toPixels(picture.GetSize().y)] { return Svg(path).Rasterise(width, height); });
}

void Atlas::Finish(Entry& entry) {
    // Moving the future out leaves the entry's own invalid, which marks it as finished for
    // `GetPicture` and `FinishOnePrepared`, even after a failure.
    std::future<SdlPtr<SDL_Surface>> rasterising = std::move(entry.rasterising);
    // A picture that fails keeps its empty entry, and so is reported once.
    Contain(kWholeRun, [&] {
        const auto surface = rasterising.get();
        Store(entry, *surface, {0, 0, surface->w, surface->h});
        const SDL_Rect ink = InkOf(*surface);
        const Vec2 size = ToVec2(surface->w, surface->h);
        // Surface rows count from the top, the share from the bottom: in 100 rows, ink at 10 that
        // is 30 high starts at 0.6.
        entry.patch.ink = {static_cast<float>(ink.x) / size.x, static_cast<float>(surface->h - ink.y - ink.h) / size.y,
                           static_cast<float>(ink.w) / size.x, static_cast<float>(ink.h) / size.y};
    });
}

const Patch& Atlas::GetPicture(Picture picture, float scale) {
    const int step = StepOf(scale);
    const auto [found, isNew] = pictures_.try_emplace(KeyOf(picture, step));
    Entry& entry = found->second;
    if (isNew) entry.rasterising = Rasterise(picture, step, std::launch::deferred);
    // Rasterises a new picture here and now, or waits for the thread if a prepared one is not
    // ready.
    if (entry.rasterising.valid()) Finish(entry);
    return Use(entry);
}

void Atlas::Prepare(Picture picture, float scale) {
    const int step = StepOf(scale);
    const std::uint64_t key = KeyOf(picture, step);
    const auto [found, isNew] = pictures_.try_emplace(key);
    if (!isNew) return;
    found->second.rasterising = Rasterise(picture, step, std::launch::async);
    preparing_.push_back(key);
}

void Atlas::FinishOnePrepared() {
    for (auto key = preparing_.begin(); key != preparing_.end(); ++key) {
        const auto found = pictures_.find(*key);
        if (found == pictures_.end() || !found->second.rasterising.valid()) {
            preparing_.erase(key);
            return;
        }
        // Only asks, without waiting; a slow picture is passed over for a later one that is ready.
        if (found->second.rasterising.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Finish(found->second);
            preparing_.erase(key);
            return;
        }
    }
}

const Patch& Atlas::GetGlyph(const TextLayout::Glyph& glyph, int pixelSize, int outline) {
    // Keys stay distinct while the face fits 8 bits and the size and outline 16 bits each.
    const std::uint64_t key = std::uint64_t{glyph.character} << 40 | static_cast<std::uint64_t>(glyph.face) << 32 |
                              static_cast<std::uint64_t>(pixelSize) << 16 | static_cast<std::uint64_t>(outline);
    const auto [found, isNew] = glyphs_.try_emplace(key);
    Entry& entry = found->second;
    if (!isNew) return Use(entry);

    const Fonts::GlyphImage image = Global<Fonts>().Render(glyph.face, glyph.character, pixelSize, outline);
    const SDL_Rect ink = image.surface ? InkOf(*image.surface) : SDL_Rect{};
    // A glyph without ink, such as a space, keeps an empty entry, so it is not rendered again.
    if (!SDL_RectEmpty(&ink)) {
        Store(entry, *image.surface, ink);
        // Flips y to point up from the baseline: ink {2, 3, 10, 12} with origin (1, 14) starts at
        // (1, -1), one pixel below it, and ends at (11, 11).
        const Vec2 bottomLeft = (ToVec2(ink.x, ink.y + ink.h) - image.origin) * Vec2{1, -1};
        entry.patch.bounds = Rect::Between(bottomLeft, bottomLeft + ToVec2(ink.w, ink.h));
    }
    return Use(entry);
}

// The reference holds only until a page is added, as that may move the pages.
const Patch& Atlas::GetWhite() {
    if (pages_.empty()) AddPage();
    return pages_[lastPage_].white;
}

void Atlas::AddPage() {
    // What overflows the first page is usually little. The interface keeps whole pages, so as not to start afresh
    // too soon.
    const bool isHalf = options.fewOnPages || (!pages_.empty() && !options.trims);
    const int side = isHalf ? PageSide() / 2 : PageSide();
    Page& page = pages_.emplace_back(Page{batcher_.MakeTexture(side, side), side, ShelfPacker(side)});

    constexpr int kWhiteSide = 4;
    std::array<SDL_Color, std::size_t{kWhiteSide} * kWhiteSide> white;
    white.fill({255, 255, 255, 255});
    const ShelfPacker::Spot spot = page.packer.Place(kWhiteSide, kWhiteSide).value();
    const SDL_Rect place{spot.x, spot.y, kWhiteSide, kWhiteSide};
    batcher_.Upload(*page.texture, place, white);
    page.white = PatchAt(*page.texture, ToVec2(side, side), place);
}

void Atlas::Store(Entry& entry, const SDL_Surface& surface, const SDL_Rect& part) {
    ++batcher_.stats.rasterised;
    std::vector<SDL_Color> pixels = CopyWithMargin(surface, part);
    SDL_Rect place{0, 0, part.w + 2 * kMargin, part.h + 2 * kMargin};

    const int side = PageSide();
    // With a side of 2048, more than 1024 pixels in length or 131072 in area goes alone: 400x400
    // does, 300x300 does not.
    if (std::max(place.w, place.h) > side / 2 || place.w * place.h > side * side / 32) {
        entry.ownTexture = batcher_.MakeTexture(place.w, place.h);
        entry.ownPixels = place.w * place.h;
        entry.patch = PatchAt(*entry.ownTexture, ToVec2(place.w, place.h), place);
    } else {
        for (entry.page = 0;; ++entry.page) {
            if (entry.page == pages_.size()) AddPage();
            Page& page = pages_[entry.page];
            if (const auto spot = page.packer.Place(place.w, place.h)) {
                place = {spot->x, spot->y, place.w, place.h};
                entry.patch = PatchAt(*page.texture, ToVec2(page.side, page.side), place);
                break;
            }
        }
    }
    batcher_.Upload(*entry.patch.texture, place, pixels);
}

}  // namespace rt
