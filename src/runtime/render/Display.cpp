/*
 * Owns the window, batcher and atlases, and draws each frame through them: world atlases first,
 * then the interface's, then the world and the interface over it. The graphics are built by the
 * first call that needs them. Showing, capturing, recording and saving a frame all go through the
 * same drawing routine, so they differ only in what becomes of the result. Pictures queued for the
 * interface wait until the next frame is drawn.
 */
#include "runtime/render/Display.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include "runtime/core/Runtime.hpp"
#include "runtime/render/Atlas.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/render/Window.hpp"
#include "runtime/render/WorldPass.hpp"
#include "runtime/scene/Scenes.hpp"

namespace rt {
namespace {

constexpr int kBytesPerPixel = 3;

float WorldScaleOf(const Camera& camera) { return camera.GetPixelsPerUnit() * kWorldPixel; }

}  // namespace

/// Figures are drawn in any order, so they batch only while they share one page. To leave them room, the backdrop
/// and the interface have atlases of their own, and the world's two begin afresh with each camera.
struct Display::Graphics {
    // The order of these members matters: the batcher is built from the window's renderer and the
    // atlases from the batcher, and they are destroyed in reverse.
    Window window;
    Batcher batcher{window.GetRenderer()};
    Atlas backdropAtlas{batcher, {.preparesHidden = !GetRunOptions().headless, .fewOnPages = true}};
    Atlas worldAtlas{batcher, {.preparesHidden = !GetRunOptions().headless, .oversamples = true}};
    Atlas interfaceAtlas{batcher, {.trims = true}};
    WorldPass world;
    Ref<Camera> camera;
    bool hadCamera = false;
    /// The interface's large pictures belong to a screen, most of all its backdrop, and go with it.
    Object sceneWatch;

    Graphics() {
        OnSceneLoaded().Add(sceneWatch, [this](const Node&) { interfaceAtlas.ReleaseLarge(); });
    }

    void PrepareWorldAtlases(Camera* main) {
        for (Atlas* atlas : {&backdropAtlas, &worldAtlas}) {
            // `hadCamera` tells a first camera from a changed one. Once a frame without a camera
            // has cleared both atlases, the next camera finds it false and does not clear them
            // again.
            if (hadCamera && (!main || camera != main)) atlas->Clear();
            if (main) atlas->BeginFrame(WorldScaleOf(*main));
        }
        camera = main;
        hadCamera = main != nullptr;
    }
};

Color Snapshot::At(Vec2 position) const {
    const int column = std::clamp(static_cast<int>(position.x), 0, width - 1);
    // Rows are stored from the top, so y is turned over: at height 600, y = 0 reads row 599. A
    // position off the screen reads the nearest edge pixel.
    const int row = std::clamp(height - 1 - static_cast<int>(position.y), 0, height - 1);
    const std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(row) * width + column) * kBytesPerPixel];
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

Display::Display() = default;
Display::~Display() = default;

// A headless run whose screen size has changed loses its graphics here, atlases included, and gets
// new ones. References taken from an earlier call must therefore not be kept.
Display::Graphics& Display::GetGraphics() {
    // An off-screen buffer cannot change its size.
    if (graphics_ && GetRunOptions().headless && graphics_->window.GetPixelSize() != GetScreen().size) {
        graphics_.reset();
    }
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return *graphics_;
}

void Display::OpenWindow(const std::string& title, const Picture& icon) {
    GetWindow().SetTitle(title);
    GetWindow().SetIcon(icon);
}

Window& Display::GetWindow() { return GetGraphics().window; }

FrameStats Display::DrawFrame() {
    Graphics& graphics = GetGraphics();
    Camera* camera = Camera::FindMain();
    graphics.PrepareWorldAtlases(camera);
    graphics.interfaceAtlas.BeginFrame(GetScreen().PixelsPerLayoutUnit());
    // The queue is emptied as it is read, so a request is prepared once.
    for (const auto& [picture, layoutSize] : std::exchange(toPrepare_, {})) {
        // The axis that is stretched more decides: a 200 by 100 picture over 400 by 300 gives
        // max(2, 3) = 3.
        const float stretch = std::max(layoutSize.x / picture.GetSize().x, layoutSize.y / picture.GetSize().y);
        graphics.interfaceAtlas.Prepare(picture, GetScreen().PixelsPerLayoutUnit() * stretch);
    }
    graphics.batcher.BeginFrame(GetScreen().size, camera ? camera->background : kBlack);

    if (camera) {
        Painter backdrop(graphics.batcher, graphics.backdropAtlas);
        Painter foreground(graphics.batcher, graphics.worldAtlas);
        graphics.world.Draw(backdrop, foreground, camera->GetWorldToScreen());
    }
    Painter painter(graphics.batcher, graphics.interfaceAtlas);
    onDrawInterface(painter);

    graphics.batcher.Flush();
    return graphics.batcher.stats;
}

FrameStats Display::Present() {
    const FrameStats stats = DrawFrame();
    SDL_RenderPresent(&GetWindow().GetRenderer());
    return stats;
}

Snapshot Display::Capture() {
    // Read back without presenting, since SDL leaves the back buffer undefined after a present.
    DrawFrame();
    const Vec2 size = GetWindow().GetPixelSize();
    Snapshot snapshot{static_cast<int>(size.x), static_cast<int>(size.y)};
    snapshot.rgb.resize(static_cast<std::size_t>(snapshot.width) * snapshot.height * kBytesPerPixel);
    if (SDL_RenderReadPixels(&GetWindow().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGB24, snapshot.rgb.data(),
                             snapshot.width * kBytesPerPixel) != 0) {
        throw DisplayError(fmt::format("Cannot read the frame back: {}.", SDL_GetError()));
    }
    return snapshot;
}

std::vector<DrawCall> Display::Record() {
    std::vector<DrawCall> calls;
    Batcher& batcher = GetGraphics().batcher;
    // The batcher holds a pointer to a local vector, so it has to be cleared on the way out, also
    // when drawing throws.
    batcher.recording = &calls;
    try {
        DrawFrame();
    } catch (...) {
        batcher.recording = nullptr;
        throw;
    }
    batcher.recording = nullptr;
    return calls;
}

void Display::SaveScreenshot(const std::string& path) {
    Snapshot snapshot = Capture();
    // The surface borrows the snapshot's pixels without copying them, so the snapshot has to
    // outlive it.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(snapshot.rgb.data(), snapshot.width, snapshot.height, kBytesPerPixel * 8,
                                           snapshot.width * kBytesPerPixel, SDL_PIXELFORMAT_RGB24));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

void Display::PrepareForInterface(const Picture& picture, Vec2 layoutSize) {
    // Looks at `graphics_` directly, because `GetGraphics` would create what a headless run has
    // not needed yet.
    if (picture && (graphics_ || !GetRunOptions().headless)) toPrepare_.emplace_back(picture, layoutSize);
}

void Display::PreloadForWorld(const Picture& picture, float scale) {
    Camera* camera = Camera::FindMain();
    if (GetRunOptions().headless || !camera || !picture) return;
    Graphics& graphics = GetGraphics();
    // Has to come before the picture is fetched: it makes this camera the known one, so the next
    // frame does not clear the atlas and lose the preloaded picture.
    graphics.PrepareWorldAtlases(camera);
    // With 60 screen pixels a unit, a picture pixel of 0.01 units covers 0.6, so `scale` 2 asks
    // for 1.2.
    graphics.worldAtlas.GetPicture(picture, scale * WorldScaleOf(*camera));
}

}  // namespace rt
