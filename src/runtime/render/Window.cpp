/*
 * Opens the SDL window with its renderer and turns SDL's events into the runtime's input events.
 * Construction starts the video system, then the window, then the renderer, and throws if one of
 * them fails. `PumpEvents` drains the queue into `HandleEvent`, which sends pointers on in screen
 * units that rise from the bottom left. The remembered mouse position, button and fingers give the
 * wheel a place and let a loss of focus cancel what is still pressed.
 */
#include "runtime/render/Window.hpp"

#include <fmt/core.h>

#include <string_view>

#include "runtime/core/Runtime.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/render/Svg.hpp"

namespace rt {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 400;
constexpr int kIconSide = 128;

// An unset variable reads the same as an empty one.
std::string_view Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// Left to itself, SDL falls back on a driver that shows nothing.
std::string ChooseVideoDrivers() {
    // A headless run heeds a request only for `dummy`. Otherwise a request wins, then Wayland with
    // X11 to fall back on, then X11 alone; SDL tries a list from left to right.
    const std::string_view requested = Variable("SDL_VIDEODRIVER");
    if (GetRunOptions().headless) return requested == "dummy" ? "dummy" : "offscreen";
    if (!requested.empty()) return std::string(requested);
    if (!Variable("WAYLAND_DISPLAY").empty()) return "wayland,x11";
    if (!Variable("DISPLAY").empty()) return "x11";
    throw DisplayError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

// Keys without a case become `None`, which `HandleEvent` drops; typed characters arrive separately
// as text events.
Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::None;
    }
}

}  // namespace

Window::Video::Video() {
    // The hints have to be set before the video system starts. Without override priority, an
    // SDL_VIDEODRIVER in the environment would beat the driver chosen here.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ChooseVideoDrivers().c_str(), SDL_HINT_OVERRIDE);
    // Only the real-time loop reads the quit event into which SDL would turn an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, GetRunOptions().headless ? "1" : "0");
    // The click that brings the window into focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(fmt::format("Cannot open the display: {}.", SDL_GetError()));
    }
}

// Runs after the renderer and the window are gone: `video_` is declared before them, and members
// are destroyed in reverse order.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window() {
    const bool headless = GetRunOptions().headless;
    const Vec2 size = GetScreen().size;
    window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                   static_cast<int>(size.y),
                                   headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A window that failed leaves the renderer empty as well, so the check below covers both.
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw DisplayError(fmt::format("Cannot open a window: {}.", SDL_GetError()));
    // A headless run keeps the screen size it was given, which has also sized its window.
    if (headless) return;

    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    MeasureScreen();
}

// In pixels, of which a dense display has more than `SDL_GetWindowSize` reports points.
Vec2 Window::GetPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

void Window::SetIcon(Picture icon) {
    // SDL makes its own copy of the surface, so the temporary may go at the end of the statement.
    SDL_SetWindowIcon(window_.get(), Svg(icon.GetPath()).Rasterise(kIconSide, kIconSide).get());
}

void Window::MeasureScreen() {
    Screen& screen = GetScreen();
    screen.Resize(GetPixelSize());
    // The value kept is the diagonal density; 0 replaces it when SDL cannot tell.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &screen.dotsPerInch, nullptr, nullptr) != 0) {
        screen.dotsPerInch = 0;
    }
}

void Window::PumpEvents() {
    // SDL is told only when the wish differs from its present state, not on every call.
    if (const bool wanted = GetInput().wantsText; wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return RequestQuit();
        case SDL_WINDOWEVENT:
            // The release may never reach a window without focus, so held presses end here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelPresses();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
            // Another display can have another density even if the window's size stays the same.
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) MeasureScreen();
            return;
        case SDL_MOUSEMOTION:
            return HandleMouse(Kind::PointerMove, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                               event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL:
            return HandleWheel(event.wheel);
        case SDL_FINGERDOWN:
            return HandleFinger(Kind::PointerDown, event.tfinger);
        case SDL_FINGERMOTION:
            return HandleFinger(Kind::PointerMove, event.tfinger);
        case SDL_FINGERUP:
            return HandleFinger(Kind::PointerUp, event.tfinger);
        case SDL_KEYDOWN:
            if (const Key key = ToKey(event.key.keysym.sym); key != Key::None) {
                GetInput().Push({.kind = Kind::KeyDown, .key = key});
            }
            return;
        case SDL_TEXTINPUT:
            return GetInput().Push({.kind = Kind::Text, .text = event.text.text});
        default:
            return;
    }
}

void Window::HandleMouse(Kind kind, Uint32 device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;  // SDL's echo of a touch, which arrives as a finger too.

    // The mouse counts in window points, which a dense display fills with several pixels.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Half a point aims at the middle of the one under the mouse, and y is turned to rise from the
    // bottom. In a window of 800 by 600, (400, 0) becomes about (0.501, 0.999) of the screen.
    const Vec2 share{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                     1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
    mouse_ = share * GetScreen().size;
    if (kind != Kind::PointerMove) mousePressed_ = kind == Kind::PointerDown;
    GetInput().Push({.kind = kind, .position = mouse_});
}

void Window::HandleFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
    // Each touch gets the next number, counted from 1, so a finger id that SDL uses again does not
    // pass for the earlier touch.
    if (kind == Kind::PointerDown) fingers_[finger.fingerId] = ++lastFinger_;
    const auto known = fingers_.find(finger.fingerId);
    // After `CancelPresses` a finger still on the glass is unknown, so its later moves and its
    // release go no further.
    if (known == fingers_.end()) return;
    const Vec2 position = Vec2{finger.x, 1 - finger.y} * GetScreen().size;
    GetInput().Push({.kind = kind, .position = position, .pointer = known->second});
    // Only now, because the event above still reads the number from this entry.
    if (kind == Kind::PointerUp) fingers_.erase(known);
}

void Window::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    // Placed where the mouse was last seen.
    GetInput().Push({.kind = Kind::Wheel, .position = mouse_, .wheel = {wheel.preciseX, wheel.preciseY}});
}

void Window::CancelPresses() {
    // Both records are emptied before their events are pushed, so a second loss of focus cancels
    // nothing twice.
    if (std::exchange(mousePressed_, false)) GetInput().Push({.kind = Kind::PointerCancel, .position = mouse_});
    for (const auto& [finger, pointer] : std::exchange(fingers_, {})) {
        GetInput().Push({.kind = Kind::PointerCancel, .pointer = pointer});
    }
}

}  // namespace rt
