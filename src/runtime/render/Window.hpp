#pragma once

#include <map>
#include <string>

#include "runtime/input/Input.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/render/Sdl.hpp"

namespace rt {

/// The surface that SDL draws on: a resizable window, or in a headless run a buffer that needs no display.
class Window {
public:
    /// Throws `DisplayError`.
    Window();

    SDL_Renderer& GetRenderer() const { return *renderer_; }
    Vec2 GetPixelSize() const;
    bool IsMinimised() const;

    void SetTitle(const std::string& title);
    void SetIcon(Picture icon);

    /// Turns what the system has reported into input events, a new screen size or a request to quit.
    void PumpEvents();

private:
    /// Keeps SDL's video running for as long as the window lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void MeasureScreen();
    void HandleEvent(const SDL_Event& event);
    void HandleMouse(InputEvent::Kind kind, Uint32 device, int x, int y);
    void HandleFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void CancelPresses();

    Video video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    std::map<SDL_FingerID, int> fingers_;
    int lastFinger_ = 0;
    Vec2 mouse_;
    bool mousePressed_ = false;
};

}  // namespace rt
