#pragma once

#include <string>
#include <vector>

#include "runtime/core/Global.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/core/Signal.hpp"

namespace rt {

/// The keys that mean something by themselves. Characters arrive as text.
enum class Key { None, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// Something the player did. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,  ///< The mouse also moves while it is not pressed.
        PointerUp,
        PointerCancel,  ///< A press that ends without a release, as when the window loses the focus.
        Wheel,
        KeyDown,  ///< Repeats while the key is held.
        Text,
    };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    int pointer = 0;  ///< 0 is the mouse; fingers count from 1.
    Vec2 wheel;       ///< Notches; positive is to the right and away from the player.
    Key key = Key::None;
    std::string text;  ///< UTF-8.

    /// Set by whoever uses the event, so that it goes no further.
    bool taken = false;
};

/// The queue between whatever produces input (the window, a script) and the game. It empties in `Phase::Input`.
class Input final : public Object {
public:
    Input();

    /// Controls see every event first.
    Signal<InputEvent&> toInterface;
    /// What no control has taken.
    Signal<InputEvent&> toWorld;

    /// Set while a text field has the focus, so that the window lets the system's input method compose.
    bool wantsText = false;

    void Push(InputEvent event) { queue_.push_back(std::move(event)); }

private:
    void Deliver();

    std::vector<InputEvent> queue_;
};

inline Input& GetInput() { return Global<Input>(); }

}  // namespace rt
