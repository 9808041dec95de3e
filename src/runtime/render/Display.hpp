#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Global.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/render/Picture.hpp"

namespace rt {

struct DrawCall;
class Painter;
class Window;

/// There is nothing to draw on. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What one frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int rasterised = 0;  ///< Pictures and glyphs that were not ready.
};

/// The pixels of a frame.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  ///< Rows from the top.

    /// At a screen position, which counts from the bottom left.
    Color At(Vec2 position) const;
};

/// Draws the run: the world as the main camera sees it, then the interface. In a headless run it draws off screen,
/// and no graphics are set up before the first frame is asked for. Throws `DisplayError` when they cannot be.
class Display {
public:
    Display();
    ~Display();

    /// Raised in every drawn frame, after the world.
    Signal<Painter&> onDrawInterface;

    void OpenWindow(const std::string& title, const Picture& icon);
    /// Opens a nameless one if there is none yet.
    Window& GetWindow();

    /// Draws a frame and shows it.
    FrameStats Present();

    Snapshot Capture();

    /// Draws a frame without showing it, and answers what it asked of SDL.
    std::vector<DrawCall> Record();

    /// Draws a frame into a PNG file.
    void SaveScreenshot(const std::string& path);

    /// Rasterises a picture for the world ahead of its first use, at `scale` times its own size as the main camera
    /// sees it. Does nothing in a headless run. What stands in the world is prepared by the first frame anyway,
    /// in view or not, so this is for what appears later.
    void PreloadForWorld(const Picture& picture, float scale = 1);

    /// Rasterises a picture for the interface on a thread of its own, ahead of its first use, as it is drawn over
    /// `layoutSize` on the screen's present scale. Does nothing in a headless run that has not drawn yet. For what a
    /// coming screen shows at once, so that its first frame is not held up.
    void PrepareForInterface(const Picture& picture, Vec2 layoutSize);

private:
    struct Graphics;

    Graphics& GetGraphics();
    FrameStats DrawFrame();

    std::unique_ptr<Graphics> graphics_;
    std::vector<std::pair<Picture, Vec2>> toPrepare_;
};

inline Display& GetDisplay() { return Global<Display>(); }

}  // namespace rt
