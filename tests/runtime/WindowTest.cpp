/*
 * Puts SDL events into SDL's queue and checks which input events the game gets from them.
 * Translate does the whole trip: it subscribes, pushes the reports, lets the window pump them and
 * runs a frame to deliver the results. What is held down stays known to the window between two
 * calls, which the focus case uses.
 */
#include "runtime/render/Window.hpp"

#include <gmock/gmock.h>

#include "runtime/render/Display.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using Kind = rt::InputEvent::Kind;
using testing::ElementsAre;
using testing::Field;

class WindowTest : public RuntimeTest {
protected:
    /// What the game receives for these reports of the system.
    std::vector<rt::InputEvent> Translate(std::vector<SDL_Event> reports) {
        std::vector<rt::InputEvent> received;
        // The subscription is tied to an object that goes out of scope together with the vector
        // the callback fills.
        const rt::Object listener;
        rt::GetInput().toWorld.Add(listener, [&](rt::InputEvent& event) { received.push_back(event); });
        rt::Window& window = rt::GetDisplay().GetWindow();
        for (SDL_Event& report : reports) SDL_PushEvent(&report);
        window.PumpEvents();
        RunFrames();
        return received;
    }

    static SDL_Event Press(Uint32 device, Uint8 button = SDL_BUTTON_LEFT) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = 100, .y = 20}};
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
        return {.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
    }
};

TEST_F(WindowTest, MouseAndTouchBecomePointersFromTheBottomLeft) {
    const auto events = Translate({Press(0), Press(0, SDL_BUTTON_RIGHT), Press(SDL_TOUCH_MOUSEID),
                                   Finger(SDL_FINGERDOWN, 0), Finger(SDL_FINGERDOWN, 9), Finger(SDL_FINGERUP, 0)});
    const auto pointer = [](int number) { return Field(&rt::InputEvent::pointer, number); };
    // The right button is ignored, and so is the mouse press that SDL derives from a touch, since
    // the finger reports itself. Fingers are numbered from 1 in order of landing, whatever their
    // ids, as 0 is the mouse.
    ASSERT_THAT(events, ElementsAre(pointer(0), pointer(1), pointer(2), pointer(1)));
    EXPECT_NEAR(events[0].position.x, 100, 1);
    // SDL counts y from the top and the game from the bottom: 720 - 20 = 700.
    EXPECT_NEAR(events[0].position.y, 700, 1);
    EXPECT_EQ(events[1].position, (rt::Vec2{640, 540}));
    EXPECT_EQ(events[3].kind, Kind::PointerUp);
}

TEST_F(WindowTest, LosingTheFocusCancelsWhatIsHeld) {
    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    Translate({Press(0), Finger(SDL_FINGERDOWN, 4)});
    const auto cancel = Field(&rt::InputEvent::kind, Kind::PointerCancel);
    // One cancel each for the mouse and the finger. After that nothing is held, so the late lift
    // and the second loss of focus yield nothing.
    EXPECT_THAT(Translate({focusLost, Finger(SDL_FINGERUP, 4), focusLost}), ElementsAre(cancel, cancel));
}

TEST_F(WindowTest, PassesOnKeysTextAndTheRequestToClose) {
    rt::GetInput().wantsText = true;
    const auto events = Translate({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}},
                                   {.text = {.type = SDL_TEXTINPUT, .text = "ệ"}},
                                   {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}},
                                   {.type = SDL_QUIT}});
    // The letter key gives no event of its own, as its character arrives as text. The request to
    // close sets a flag instead.
    EXPECT_THAT(events,
                ElementsAre(Field(&rt::InputEvent::text, "ệ"), Field(&rt::InputEvent::key, rt::Key::Backspace)));
    EXPECT_TRUE(rt::IsQuitRequested());
}

}  // namespace
